/*
 * Serves the homeland ranking: opening and closing the panel, filling its tabs, worshipping and
 * visiting. A tab request names its scope, and the answer returns as a new notification tagged
 * with that scope, so a late reply can be matched to its tab. A successful worship updates the
 * local player record directly. Visiting asks both homeland panels to hide before it leaves for
 * the other island.
 */
#include "me/controller/command/Home/CmdHomeRank.h"

#include "App.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/Home/ConstCmdHome.h"
#include "me/controller/command/Home/ConstCmdHomeRank.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/Home/MdiHomeRank.h"
#include "me/view/panel/Home/UIPanelHomeRank.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::Home {

using C = ConstCmdHomeRank;
using me::model::proxy::HomeProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using platform::data::Value;

namespace {
// Used both for the gain effect and for the amount added to the record, so the two agree.
constexpr double kWorshipGold = 10000;

void send(const char* name, const Value& body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// The scope comes first in the list, then the result; the type is empty, so listeners tell this
// notification by its name.
void tabReply(const std::string& scope, const Value& result) {
    send(C::CmdHomeRank_HomeRank, Value::array({Value(scope), result}), "");
}

// Carries no scope, so the same notice serves both requests that can fail.
void tabFailed() {
    send(C::CmdHomeRank_HomeRankFailed, Value(), "");
}
}  // namespace

void CmdHomeRank::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    // An empty body, or one that is not a list, gives a null value, so the branches below need no
    // size check.
    const Value first = body.isArray() && body.size() > 0 ? body[0] : Value();
    if (type == C::CmdHomeRank_show) {
        auto* f = facade();
        if (f && !f->hasMediator(view::mediator::Home::MdiHomeRank::NAME))
            f->registerMediator(std::make_shared<view::mediator::Home::MdiHomeRank>(
                view::panel::Home::UIPanelHomeRank::getInstance()));
        sendNotification(note.withName(C::CmdHomeRank_show));
    } else if (type == C::CmdHomeRank_hide) {
        sendNotification(note.withName(C::CmdHomeRank_hide));
        if (auto* f = facade()) f->removeMediator(view::mediator::Home::MdiHomeRank::NAME);
    } else if (type == C::CmdHomeRank_close) {
        sendNotification(note.withName(C::CmdHomeRank_close));
    } else if (type == C::CmdHomeRank_HomeRank) {
        // Scopes "0" and "1" ask the proxy; "2" is answered at once with a null result. Another
        // scope gets no reply.
        const std::string scope = first.toString();
        if (scope == "0")
            HomeProxy::getInstance().SameLevelRank([](const Value& r) { tabReply("0", r); }, &tabFailed);
        else if (scope == "1")
            HomeProxy::getInstance().LocalServerRank([](const Value& r) { tabReply("1", r); }, &tabFailed);
        else if (scope == "2")
            tabReply("2", Value());
    } else if (type == C::CmdHomeRank_WorshipBtn) {
        const auto scope = ConfigText::toInt(first);
        // The scope is captured by value, as the reply may come after this call has returned.
        HomeProxy::getInstance().HomeWorship(scope, [scope](const Value& result) {
            // Any reply but this exact text leaves the gold, the flag and the panel untouched.
            if (!result.isString() || result.asString() != "succeed!") return;
            module::map::effect::TweenEffectUtil::gainResByNumAndType(kWorshipGold, "g");
            UserProxy::getInstance().changeUserInfo("g", kWorshipGold);
            // Scope 0 marks the same-level visit, 1 the current one, and any other number the
            // overall one.
            auto& user = *UserProxy::getInstance().user();
            (scope == 0   ? user.AdmireVisit_SameLevel
             : scope == 1 ? user.AdmireVisit_Current
                          : user.AdmireVisit_All) = true;
            send(C::CmdHomeRank_WorshipBtn, Value(), "");
        });
    } else if (type == C::CmdHomeRank_VisitBtn) {
        const std::string oid = first["oid"].toString();
        // With no id there is nobody to visit, so the panels stay open and the music plays on.
        if (oid.empty()) return;
        sendNotification(ConstCmdHome::CmdHome, Value(), ConstCmdHome::CmdHome_hide);
        sendNotification(C::CmdHomeRank, Value(), C::CmdHomeRank_hide);
        fw::utils::morv::AudioPlayer::getInstance().stopBGM();
        ZumbraClientMobile::playMainBGM();
        UserProxy::getInstance().visitorFriend(oid, false);
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::Home
