/*
 * Polls the server for system messages while switched on, and sends user messages and log reports.
 * Opening fetches at once; the reply or a failure starts a countdown, and its last tick fetches
 * again. round_ numbers the requests, so that a late answer to an older one is dropped and starts
 * no second countdown.
 */
#include "me/model/proxy/SysMessageProxy.h"

#include <cmath>

#include "App.h"
#include "AppConfig.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/natxManager/NATXManager.h"
#include "me/rpc/Mod_SysMessage.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {

// The first n characters (code points) of a UTF-8 text.
std::string firstChars(const std::string& text, std::size_t n) {
    std::size_t i = 0, chars = 0;
    while (i < text.size() && chars < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the character: "aé中" is 1 + 2 + 3 = 6 bytes, so n = 2
        // cuts after byte 3.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    // A text that ends inside a character can push i past its end.
    return text.substr(0, std::min(i, text.size()));
}

}  // namespace

SysMessageProxy& SysMessageProxy::getInstance() {
    static SysMessageProxy p;
    return p;
}

SysMessageProxy::~SysMessageProxy() {
    App::clearJobsOf(this);
}

void SysMessageProxy::setIsOpenPushSystemMsg(bool on) {
    if (on == open_) return;
    open_ = on;
    if (on) getSysMessage();
}

void SysMessageProxy::getSysMessage() {
    // Switching off leaves a running countdown alone, so opening again may find one; it is ended
    // here before the new request.
    App::timer().clearTimer(this, &SysMessageProxy::tick);
    if (!open_) return;
    const auto& user = UserProxy::getInstance().user();
    const double now = user ? user->getNowServerTime() : 0;
    // Taken at sending, not at the reply, so the next request also covers the time this one was
    // under way.
    const std::int32_t sentAt = vo::ConfigText::toInt(Value(std::floor(now)));
    const std::uint64_t round = ++round_;
    const auto failed = [this, round](const Value&) {
        if (round != round_) return;
        countDown(kDefaultTick);
    };
    ServiceProxy::instance().runCall(
        rpc::Mod_SysMessage::sysmessage_getSysMessage, Value::array({Value(lastFetchTs)}),
        [this, round, sentAt](const Value& reply) {
            if (round != round_) return;
            // Moved on success only; after a failure the next request asks from the same time
            // again.
            lastFetchTs = sentAt;
            const std::int32_t next = vo::ConfigText::toInt(reply["nextFetchTime"]);
            countDown(next > 0 ? next : kDefaultTick);
            if (onReply) onReply(reply);
        },
        failed, failed);
}

void SysMessageProxy::countDown(std::int32_t seconds) {
    requestTick = seconds;
    App::timer().doLoop(1000, this, &SysMessageProxy::tick);
}

void SysMessageProxy::tick() {
    // With requestTick at 3, the third tick reaches 0 and fetches.
    if (--requestTick <= 0) {
        App::timer().clearTimer(this, &SysMessageProxy::tick);
        getSysMessage();
    }
}

void SysMessageProxy::userSnedSysMessage(const std::string& text, std::int32_t type, Callback callback,
                                         Callback onError) {
    ServiceProxy::instance().runCall(
        rpc::Mod_SysMessage::sysmessage_userSendSysmessage, Value::array({Value(text), Value(type)}),
        [callback = std::move(callback)](const Value& reply) {
            if (callback) callback(reply);
        },
        std::move(onError));
}

void SysMessageProxy::logReport(const std::string& text, Callback callback) {
    if (!isInitUserProxy) return;
    if (!AppConfig::GuestTestOnline) natxManager::NATXManager::getInstance().showToast(firstChars(text, 64));
    ServiceProxy::instance().runCall(rpc::Mod_SysMessage::sysmessage_logreport,
                                     Value::array({Value(firstChars(text, 255))}),
                                     [callback = std::move(callback)](const Value& reply) {
                                         if (callback) callback(reply);
                                     });
}

void SysMessageProxy::resetForLogout() {
    App::timer().clearTimer(this, &SysMessageProxy::tick);
    open_ = false;
    // An answer still under way then fails the round test and can neither set lastFetchTs nor
    // restart the countdown for the next login.
    ++round_;
    lastFetchTs = 0;
    requestTick = kDefaultTick;
    isInitUserProxy = false;
}

}  // namespace me::model::proxy
