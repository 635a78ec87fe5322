/*
 * Turns game requests into named operations for the native channel SDK, and turns the statuses
 * that come back into events or on-screen reactions. Requests leave through send; statuses enter
 * at onStatus, which dispatches to listeners kept per event type and owner. Both directions share
 * sdkPfName: the "apkchannel" status fills it, and login, role data and payment arguments read it,
 * so that status has to arrive before those calls can take their channel's form. Statuses arrive
 * only after registListeners has run. A login also starts a repeating anti-addiction query, which
 * a confirmed logout ends.
 */
#include "me/natx/NATX_Any.h"

#include <cmath>

#include "App.h"
#include "com/quenda/mirbane/extendsion/ExtendSion.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natxManager/NATXBaiscEventType.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "platform/data/Value.h"
#include "platform/native/SecretMask.h"
#include "platform/runtime/Application.h"

namespace me::natx {

using com::quenda::mirbane::extendsion::ExtendSion;
using natxManager::NATXBaiscEventType;
using namespace me::view::panel::alert::useAlert;
using me::view::panel::start::UIGameCheckUpdateAlert;

namespace {

constexpr const char* kPayErr =
    "充值失败！请您尝试重新登录游戏，核对游戏信息，如问题仍然存在，请及时联系客服！";
constexpr const char* kServerPayErr =
    "有未完成订单!充值完成后可能会有短暂延迟，游戏会在2分钟之内自动重新验证支付信息，请稍候！";

// Undefined and null become an empty string instead of whatever text toString gives them. Other
// values that are not strings are converted, so that the openid can be compared with the guild's
// string ids.
std::string idText(const platform::data::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isUndefined() || v.isNull()) return "";
    return v.toString();
}

// A player-written value cannot add fields: every "&" of it is written as "&amp;", so neither
// "&:&" nor "&,&" can appear inside a value.
std::string escapeRoleValue(const std::string& v) {
    std::string out;
    for (char c : v) {
        if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string zoneName(const std::string& zone) {
    return "公测" + zone + "区";
}

}  // namespace

NATX_Any& NATX_Any::getInstance() {
    static NATX_Any a;
    return a;
}

NATX_Any::NATX_Any() {
    endApp = [] {
        if (auto* app = platform::runtime::Application::current())
            app->quit(0, "the channel SDK's exit dialog");
    };
}

void NATX_Any::registListeners() {
    if (registered_) return;
    registered_ = true;
    ExtendSion::getInstance().addStatusListener(
        this, [this](const platform::native::StatusEvent& e) { onStatus(e); });
}

// An owner has at most one listener per type. Adding again replaces it at its old place in the
// order, so a repeated registration does not handle an event twice. The pointer is exchanged, not
// the function behind it, so a dispatch in progress still holds the old one.
void NATX_Any::addEventListener(const std::string& type, const void* owner, EventListener fn) {
    auto& list = listeners_[type];
    auto ptr = std::make_shared<EventListener>(std::move(fn));
    for (auto& [o, l] : list)
        if (o == owner) {
            l = ptr;
            return;
        }
    list.emplace_back(owner, ptr);
}

void NATX_Any::removeEventListener(const std::string& type, const void* owner) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [owner](const auto& e) { return e.first == owner; });
}

bool NATX_Any::hasEventListener(const std::string& type, const void* owner) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (const auto& [o, l] : it->second)
        if (o == owner) return true;
    return false;
}

void NATX_Any::dispatch(const std::string& type, const std::string& data) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // Listeners may add or remove listeners, themselves included, while they run. The copy keeps
    // the loop valid, and its shared pointers keep a removed callable alive until it returns. A
    // listener removed during the round still gets this event; one added waits for the next.
    const auto snapshot = it->second;
    const natxManager::NATXBasicEvent event{type, data};
    for (const auto& [owner, fn] : snapshot) {
        try {
            (*fn)(event);
        } catch (const std::exception& e) {
            App::log().error(this, "bridge listener failed:", type, e.what());
        }
    }
}

void NATX_Any::send(const std::string& op, const std::vector<std::string>& args) {
    ExtendSion::getInstance().callContextFuntion(op, args);
}

void NATX_Any::callInit() {
    send(Cmd_GetChanelStr);
}

// Two channels need the platform name as an argument, the others get a bare login. sdkPfName is
// empty until "apkchannel" arrives, so an earlier call takes the bare form.
void NATX_Any::callLogin(const std::string& pfName) {
    if (sdkPfName == "ondrel" || sdkPfName == "tbx")
        send(Cmd_Login, {pfName});
    else
        send(Cmd_Login);
}

void NATX_Any::callLogOff() {
    send(Cmd_Logout);
}
void NATX_Any::callAccountSwitch() {
    send(Cmd_AccountSwitch);
}
void NATX_Any::ShowFloatButton() {
    send(Cmd_ShowFloatButton, {"true"});
}
void NATX_Any::CloseFloatButton() {
    send(Cmd_ShowFloatButton, {"false"});
}

void NATX_Any::submitExtendData(const std::string& dataType) {
    send(Cmd_SubmitExtendData, {roleData(*model::proxy::UserProxy::getInstance().user(), dataType)});
    SendToAndroidLog("Cmd_SubmitExtendDataEnd");
}

void NATX_Any::CorlexChargeIngameCurrency(std::int64_t amt) {
    send(Cmd_Pay, payFields(*model::proxy::UserProxy::getInstance().user(), amt));
}

void NATX_Any::ResetPay() {
    send(Cmd_ResetPay);
}
void NATX_Any::openWebpage(const std::string& url) {
    send(Cmd_Openweb, {url});
}
void NATX_Any::onExitClick() {
    send(Cmd_ExitSDK);
}
void NATX_Any::forceExit() {
    send(Cmd_ForceExit);
}
void NATX_Any::SDK_UmengUpdate() {
    send(Cmd_UmengManualUpdate);
}
// Passes the text on unchanged. Masking and the length limit are applied in
// NATXManager::Log2Android, so direct callers must hand over text that needs neither.
void NATX_Any::SendToAndroidLog(const std::string& msg) {
    send(Cmd_LogMasgeForAS, {msg});
}
void NATX_Any::CheckAntiAddictionInfo() {
    send(Cmd_AntiAddictionQuery);
}

std::string NATX_Any::roleData(const model::vo::Player& user, const std::string& dataType) const {
    const std::string openid = idText(user.openid);
    const std::string level = std::to_string(user.level);
    // Rounded up to a whole number: 1234.2 is sent as "1235". Without a source the power is 0.
    const std::string power = [this] {
        const double p = teamPowerSource ? teamPowerSource() : 0;
        return std::to_string(platform::data::Value(std::ceil(p)).toInt());
    }();
    const std::optional<GuildInfo> guild = guildSource ? guildSource() : std::nullopt;

    std::vector<std::pair<const char*, std::string>> pairs;
    if (sdkPfName == "tallu") {
        pairs = {{"roleId", openid},
                 {"roleName", user.name.empty() ? "nouser" : user.name},
                 {"roleLevel", level},
                 {"zoneId", user.zoneid},
                 {"zoneName", zoneName(user.zoneid)},
                 {"zoneName", zoneName(user.zoneid)},
                 {"combatValue", power},
                 {"pointValue", "0"}};
    } else {
        std::string partyRole = "0", partyRoleName = "无", partyName = "无", partyId = "0";
        if (guild) {
            if (!guild->name.empty()) partyName = guild->name;
            partyId = std::to_string(guild->guildId);
            const bool chairman = openid == guild->chairmanId;
            bool vice = false;
            for (const auto& v : guild->viceChairmen)
                vice = vice || v == openid;
            // The chairman test comes first, so an id listed in both places is reported as "1"; a
            // vice chairman gives "2" and any other member "3".
            partyRole = chairman ? "1" : vice ? "2" : "3";
            partyRoleName = chairman ? "会长" : vice ? "副会长" : "会员";
        }
        const auto& img = user.profile_img;
        // The gender is derived from the portrait: these three images count as male, every other
        // value, an empty one included, as female.
        const bool male = img == "img_head5.png" || img == "img_head6.png" || img == "img_head7.png";
        pairs = {{"dataType", dataType},
                 {"roleId", openid},
                 {"roleName", user.name.empty() ? "nouser" : user.name},
                 {"roleLevel", level},
                 {"zoneId", user.zoneid},
                 {"zoneName", zoneName(user.zoneid)},
                 {"balance", std::to_string(user.yuanbao)},
                 {"partyName", partyName},
                 {"vipLevel", "0"},
                 {"roleCTime", std::to_string(user.firstLogOn)},
                 {"roleLevelMTime", std::to_string(user.firstLogOn)},
                 {"power", power},
                 {"partyid", partyId},
                 {"partyroleid", partyRole},
                 {"partyrolename", partyRoleName},
                 {"gender", male ? "男" : "女"}};
    }
    // Pairs keep the order written above and get no trailing separator: id "u7" and name "Li" give
    // roleId&:&u7&,&roleName&:&Li.
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (!out.empty()) out += "&,&";
        out += std::string(key) + "&:&" + escapeRoleValue(value);
    }
    return out;
}

// Maps an amount to the channel's product id by its position in the amounts table. For 50 the
// index is 4, which gives "31034" for corvane, "5" for sarrow and "yuanbao5" for kestrin;
// kestrinoversea skips the table and gives "yuanbao_500". The corvane list has to stay parallel to
// amounts, and the loop bound of 10 has to follow the length of both.
std::string NATX_Any::getPay_ProductID(const std::string& channel, std::int64_t amt) {
    static constexpr std::int64_t amounts[] = {1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
    static constexpr const char* corvane[] = {"31030", "31031", "31032", "31033", "31034",
                                              "31035", "31036", "31037", "39119", "39120"};
    int index = -1;
    for (int i = 0; i < 10; ++i)
        if (amounts[i] == amt) index = i;
    if (channel == "corvane") return corvane[index < 0 ? 0 : index];
    if (channel == "sarrow") return std::to_string(index < 0 ? 1 : index + 1);
    if (channel == "kestrin") return "yuanbao" + std::to_string(index < 0 ? 1 : index + 1);
    if (channel == "kestrinoversea") return "yuanbao_" + std::to_string(amt * 10);
    return "7";
}

std::string NATX_Any::getProduct_Price(const std::string& channel, std::int64_t amt) {
    return channel == "corvane" ? "1" : std::to_string(amt);
}

std::string NATX_Any::getPay_ProductName(const std::string& channel) {
    return channel == "melvo" ? "*10元宝" : "元宝";
}

// The list is positional: values travel without names, so an entry without data still fills its
// place, as the "无" guild name and the closing empty string do. The role entry reads "u7,3,main"
// for id "u7" in zone "3".
std::vector<std::string> NATX_Any::payFields(const model::vo::Player& user, std::int64_t amt) const {
    const std::string channel = user.getPfName();
    const std::string openid = idText(user.openid);
    const std::string role = openid + "," + user.zoneid + ",main";
    const std::optional<GuildInfo> guild = guildSource ? guildSource() : std::nullopt;
    // Two channel names are in play: brev is recognised by sdkPfName, so 50 gives "item50", while
    // the other product ids, the product name and the price follow the name stored with the
    // player.
    return {sdkPfName == "brev" ? "item" + std::to_string(amt) : getPay_ProductID(channel, amt),
            getPay_ProductName(channel),
            "1",
            getProduct_Price(channel, amt),
            "游戏元宝",
            "元宝",
            "10",
            role,
            user.name,
            std::to_string(user.level),
            std::to_string(user.yuanbao),
            "0",
            guild && !guild->name.empty() ? guild->name : "无",
            user.zoneid,
            zoneName(user.zoneid),
            role,
            ""};
}

// Finds the timer by object and method, so it must name the same pair as armAntiAddiction and
// stopAntiAddiction.
bool NATX_Any::antiAddictionArmed() const {
    return App::timer().has(osvan::core::handlers::CallbackKey::of(this, &NATX_Any::CheckAntiAddictionInfo));
}

void NATX_Any::armAntiAddiction() {
    App::timer().doLoop(kAntiAddictionPeriodMs, this, &NATX_Any::CheckAntiAddictionInfo);
}

void NATX_Any::stopAntiAddiction() {
    App::timer().clearTimer(this, &NATX_Any::CheckAntiAddictionInfo);
}

void NATX_Any::showUpdateProgress(const std::string& level) {
    // The SDK may send the percentage with or without its sign; the screen takes it with one.
    std::string pct = level;
    // "45", "45%" and "45%%" all become "45", so that exactly one sign is added below.
    while (!pct.empty() && pct.back() == '%')
        pct.pop_back();
    if (!UIGameCheckUpdateAlert::getInstance()->isShown()) UIGameCheckUpdateAlert::show("开始更新");
    UIGameCheckUpdateAlert::getInstance()->setMessage("开始更新:" + pct + "%");
    UIGameCheckUpdateAlert::getInstance()->setProgress(pct + "%");
}

void NATX_Any::onStatus(const platform::native::StatusEvent& status) {
    const std::string& code = status.code;
    const std::string& level = status.level;
    const bool secret = code == "login_success" || code == "pay_success";
    // The level is registered with the mask before the first log line is written, so text that
    // later goes through Log2Android is masked as well. Listeners still get the full level.
    if (secret) platform::native::SecretMask::shared().add(level);
    App::log().debug(this, "any返回事件：" + code + "  data:" + (secret ? std::string("***") : level));

    if (code == "apkchannel") {
        // Set before the dispatch, since a listener may log in at once and callLogin reads it.
        sdkPfName = level;
        dispatch(NATXBaiscEventType::OnInitSdkSucceed, level);
    } else if (code == "login_success") {
        ShowFloatButton();
        dispatch(NATXBaiscEventType::OnLoginSucceed, level);
        armAntiAddiction();
    } else if (code == "loginout_success" || code == "logoutnofoud") {
        // Role data is read from the current user, so it goes out before OnLogout lets the
        // listeners react to the end of the session.
        submitExtendData("4");
        CloseFloatButton();
        // Only the confirmed logout ends the anti-addiction queries.
        if (code == "loginout_success") stopAntiAddiction();
        dispatch(NATXBaiscEventType::OnLogout, level);
    } else if (code == "login_accountswitchsuccess") {
        CloseFloatButton();
        dispatch(NATXBaiscEventType::OnLogout, level);
    } else if (code == "antiAddit_callback") {
        dispatch(NATXBaiscEventType::OnAntiAddictCallback, level);
    } else if (code == "pay_success") {
        // The order data stays out of the native log as well.
        SendToAndroidLog("SDKPay_Order+callback: ***");
        dispatch(NATXBaiscEventType::OnPaySucceed, level);
    } else if (code == "sdkpay_doing") {
        dispatch(NATXBaiscEventType::OnSDKPayDoing, level);
    } else if (code == "payerr") {
        UIInfoTipAlert::show(kPayErr, true);
        dispatch(NATXBaiscEventType::OnPayFailed, level);
    } else if (code == "severpayerr") {
        // Only a notice: no OnPayFailed is sent, so NATXManager keeps the payment's wait and a
        // later "pay_success" can still run its callback.
        UIInfoTipAlert::show(kServerPayErr, true);
    } else if (code == "payerr_antiAddit") {
        UIWarnMsgPopup::show(level);
        dispatch(NATXBaiscEventType::OnPayFailed, level);
    } else if (code == "exitgamesuccess") {
        submitExtendData("4");
        if (endApp) endApp();
    } else if (code == "exitnofoud") {
        // The listener set by NATXManager::Exit answers this with the game's own exit question.
        dispatch(NATXBaiscEventType::OnExitGameFail, level);
    } else if (code == "SDK_UmengHasNoUpdate") {
        dispatch(NATXBaiscEventType::AnySDK_UmengHasNoUpdate, level);
    } else if (code == "updata") {
        showUpdateProgress(level);
    } else if (code == "updataend") {
        if (!UIGameCheckUpdateAlert::getInstance()->isShown()) UIGameCheckUpdateAlert::show(level);
        UIGameCheckUpdateAlert::getInstance()->progressedCompleted();
    } else if (code == "updataerr") {
        if (!UIGameCheckUpdateAlert::getInstance()->isShown()) UIGameCheckUpdateAlert::show(level);
        dispatch(NATXBaiscEventType::OnUpdateFailed, level);
    } else if (code == "err") {
        UIInfoMsgAlert::show(level);
    }
}

}  // namespace me::natx
