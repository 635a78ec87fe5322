/*
 * Starts the bridge, keeps what the game is waiting for and answers it when the bridge's events
 * arrive. callInit has to come first, because it registers the lasting event listeners and the
 * native status handler; forceExitGame and reset take the lasting listeners away again. Start,
 * update check and exit each use a one-shot listener that removes itself when its event comes.
 * Payments instead wait in payWaits_, where a success runs the stored callback, while paidOrders_
 * remembers the ids already answered.
 */
#include "me/natxManager/NATXManager.h"

#include <algorithm>

#include "App.h"
#include "AppConfig.h"
#include "me/ApplicationFacade.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXBaiscEventType.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/native/SecretMask.h"

namespace me::natxManager {

using me::natx::NATX_Any;
using namespace me::view::panel::alert::useAlert;
using T = NATXBaiscEventType;

namespace {

constexpr const char* kPayDoing = "支付进行中，是否取消本次支付？如果影响您再次支付，请退出游戏重启。";
constexpr const char* kExitQuery = "是否退出游戏？";
// Separate keys for the one-shot waits, so that each can be replaced or dropped alone.
const char kInitWait = 0, kUpdateWait = 0, kExitWait = 0, kUpdateFailWait = 0;

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

// The scheme of a web address, or empty for any other address.
std::string_view webScheme(const std::string& url) {
    // The comparison is case-sensitive, so a scheme written in capitals counts as none and
    // isWebPage refuses the address.
    for (const auto scheme : {kHttps, kHttp})
        if (url.compare(0, scheme.size(), scheme) == 0) return scheme;
    return {};
}

// The host of a web address, up to its path, query or fragment.
std::string hostOf(const std::string& url) {
    // A port stays in the result, so isAllowedWebpage compares it as part of the host.
    const std::string rest = url.substr(webScheme(url).size());
    return rest.substr(0, rest.find_first_of("/?#"));
}

// Empty fields are kept so that positions hold: "a,,b" gives "a", "" and "b", and an empty string
// gives one empty field.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

void send(const std::string& name, const std::string& type, platform::data::Value body = {}) {
    ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
}

}  // namespace

NATXManager& NATXManager::getInstance() {
    static NATXManager m;
    return m;
}

// The owner passed here is the key for removal, so destroyNATXBaiscEventListener must list the
// same types and owners. Calling this twice replaces the listeners, since the bridge keeps one per
// type and owner.
void NATXManager::registNATXBaiscEventListener() {
    auto& bridge = NATX_Any::getInstance();
    bridge.addEventListener(T::OnLoginSucceed, this, [this](const NATXBasicEvent& e) { onLoginSucceed(e); });
    bridge.addEventListener(T::OnLogout, this, [this](const NATXBasicEvent& e) { onLogout(e); });
    bridge.addEventListener(T::OnSDKPayDoing, this, [this](const NATXBasicEvent& e) { onPayDoing(e); });
    bridge.addEventListener(T::OnPaySucceed, this, [this](const NATXBasicEvent& e) { onPaySucceed(e); });
    bridge.addEventListener(T::OnPayFailed, this, [this](const NATXBasicEvent& e) { onPayFailed(e); });
    bridge.addEventListener(T::OnAntiAddictCallback, this,
                            [this](const NATXBasicEvent& e) { onAntiAddict(e); });
    bridge.addEventListener(T::OnUpdateFailed, &kUpdateFailWait, [this](const NATXBasicEvent& e) {
        if (onUpdateFailed) onUpdateFailed(e.data);
    });
    listening_ = true;
}

void NATXManager::destroyNATXBaiscEventListener() {
    auto& bridge = NATX_Any::getInstance();
    for (const char* type : {T::OnLoginSucceed, T::OnLogout, T::OnSDKPayDoing, T::OnPaySucceed,
                             T::OnPayFailed, T::OnAntiAddictCallback})
        bridge.removeEventListener(type, this);
    bridge.removeEventListener(T::OnUpdateFailed, &kUpdateFailWait);
    listening_ = false;
}

void NATXManager::reset() {
    destroyNATXBaiscEventListener();
    NATX_Any::getInstance().removeEventListener(T::OnInitSdkSucceed, &kInitWait);
    payWaits_.clear();
    paidOrders_.clear();
    nativeLog_.clear();
    exitQueryPending_ = false;
    exitCount_ = 0;
}

// Listeners are in place before the request goes out, so an answer given during bridge.callInit is
// not lost. A second call before the answer replaces the first callback, which then never runs.
void NATXManager::callInit(std::function<void()> callback) {
    registNATXBaiscEventListener();
    auto& bridge = NATX_Any::getInstance();
    bridge.registListeners();
    bridge.addEventListener(T::OnInitSdkSucceed, &kInitWait, [callback](const NATXBasicEvent&) {
        // Removing the entry while its own lambda runs works because dispatch holds a shared
        // pointer to it; otherwise callback would be destroyed before the next line uses it.
        NATX_Any::getInstance().removeEventListener(T::OnInitSdkSucceed, &kInitWait);
        if (callback) callback();
    });
    bridge.callInit();
}

void NATXManager::callLogin(const std::string& pfName) {
    NATX_Any::getInstance().callLogin(pfName);
}

void NATXManager::callLogOff() {
    NATX_Any::getInstance().callLogOff();
}

void NATXManager::submitExtendData(const std::string& dataType) {
    NATX_Any::getInstance().submitExtendData(dataType);
}

void NATXManager::CorlexChargeIngameCurrency(std::int64_t RMBNum, PayCallback onSucceedCallback,
                                             const std::string&) {
    // The SDK's payment screen is modal: an order still waiting when the next one starts was closed
    // without a status (cancelled), and its amount must not answer the new order's success.
    while (!payWaits_.empty())
        dropOldestPayment("superseded by a new payment");
    // Queued before the request, so that a status arriving at once finds its wait. An empty
    // callback is queued too and still takes up the success.
    payWaits_.push_back(std::move(onSucceedCallback));
    NATX_Any::getInstance().CorlexChargeIngameCurrency(RMBNum);
}

void NATXManager::CheckGameUpdate(std::function<void()> notFoundUpdate_F) {
    auto& bridge = NATX_Any::getInstance();
    bridge.addEventListener(
        T::AnySDK_UmengHasNoUpdate, &kUpdateWait, [notFoundUpdate_F](const NATXBasicEvent&) {
            NATX_Any::getInstance().removeEventListener(T::AnySDK_UmengHasNoUpdate, &kUpdateWait);
            if (notFoundUpdate_F) notFoundUpdate_F();
        });
    bridge.SDK_UmengUpdate();
}

void NATXManager::Exit() {
    auto& bridge = NATX_Any::getInstance();
    bridge.addEventListener(T::OnExitGameFail, &kExitWait, [this](const NATXBasicEvent&) {
        NATX_Any::getInstance().removeEventListener(T::OnExitGameFail, &kExitWait);
        // While the question is open, a further exit request opens no second popup. Whichever
        // button comes back clears the flag, so the player can be asked again after declining.
        if (exitQueryPending_) return;
        exitQueryPending_ = true;
        UIQuerryMsgPopup::show(kExitQuery, [this](const std::string& button) {
            exitQueryPending_ = false;
            if (button == UIQuerryMsgPopup::okBtn) forceExitGame();
        });
    });
    bridge.onExitClick();
}

void NATXManager::forceExitGame() {
    App::log().info(this, "forceExitGame");
    // Detached first, so that statuses arriving during the shutdown no longer reach the login,
    // logout and payment handlers.
    destroyNATXBaiscEventListener();
    NATX_Any::getInstance().forceExit();
    ++exitCount_;
    if (onExit) onExit();
}

void NATXManager::Log2Android(const std::string& line) {
    // Masking precedes the cut: a secret cut in half would no longer match, and its first part
    // would be logged.
    const std::string text = platform::native::SecretMask::shared().apply(line);
    // Counted in characters, so a cut never splits a UTF-8 sequence.
    std::size_t chars = 0, at = 0;
    while (at < text.size() && chars < 2000) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length of the sequence, so a Chinese character advances by 3
        // bytes and counts once; 2000 of them, 6000 bytes, pass uncut.
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    const std::string out = at >= text.size() ? text : text.substr(0, at) + "...";
    nativeLog_.push_back(out);
    NATX_Any::getInstance().SendToAndroidLog(out);
}

bool NATXManager::isWebPage(const std::string& url) {
    if (url.size() > 2048 || webScheme(url).empty()) return false;
    // The unsigned type matters: UTF-8 bytes above 0x7f would be negative as signed char and be
    // refused as blanks. A backslash is refused because browsers may read it as a slash and so end
    // the host elsewhere than hostOf does.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
    const std::string host = hostOf(url);
    return !host.empty() && host.find('@') == std::string::npos;
}

bool NATXManager::isAllowedWebpage(const std::string& url) {
    if (!isWebPage(url) || webScheme(url) != kHttps) return false;
    // Kept in a variable so that begin and end belong to the same container. Entries are compared
    // whole, so a subdomain does not match its parent.
    const auto hosts = AppConfig::webHosts();
    return std::find(hosts.begin(), hosts.end(), hostOf(url)) != hosts.end();
}

bool NATXManager::openWebpage(const std::string& url) {
    // Any web page the server or the build names; other schemes never reach the browser.
    if (!isWebPage(url)) {
        App::log().error(this, "refused to open an address that is no web page:", url);
        return false;
    }
    NATX_Any::getInstance().openWebpage(url);
    return true;
}

void NATXManager::onLoginSucceed(const NATXBasicEvent& e) {
    send("GameLoginCommand", "GameLoginCommand_pfLoginSucceed_callBack",
         platform::data::Value::array({platform::data::Value(e.type), platform::data::Value(e.data)}));
}

void NATXManager::onLogout(const NATXBasicEvent&) {
    // The map is cleared before the logout command goes out. The bridge sends OnLogout for an
    // account switch as well, so both take this path.
    send("AppInitCommand", "AppInitCommand_ClearMap_AfterExitAccount");
    send("AppInitCommand", "AppInitCommand_NATXLogOutSuccess_callBack");
}

void NATXManager::onPayDoing(const NATXBasicEvent&) {
    UIQuerryMsgPopup::show(kPayDoing, [this](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        App::log().debug(this, "ResetPay");
        NATX_Any::getInstance().ResetPay();
        dropOldestPayment("cancelled");
    });
}

std::string NATXManager::orderIdOf(const std::string& orderData) {
    try {
        const auto order = platform::data::Json::parse(orderData);
        if (order.isObject() && order.get("orderId").isString()) return order.get("orderId").asString();
    } catch (const std::exception&) {
        // Channels that send no JSON carry no order id to tell repeats by.
    }
    return {};
}

void NATXManager::onPaySucceed(const NATXBasicEvent& e) {
    const std::string order = orderIdOf(e.data);
    // Checked before the queue, so a repeat cannot use up a newer wait: with "A1" answered and
    // another order waiting, a second "A1" returns here and the wait stays.
    if (!order.empty() && std::find(paidOrders_.begin(), paidOrders_.end(), order) != paidOrders_.end()) {
        App::log().info(this, "pay_success for an order already synchronised: " + order);
        return;
    }
    if (payWaits_.empty()) {
        App::log().info(this, "pay_success with no payment waiting");
        return;
    }
    // The order is noted and the wait removed before the callback runs, because the callback may
    // start a new payment, which empties and refills payWaits_.
    if (!order.empty()) paidOrders_.push_back(order);
    auto cb = std::move(payWaits_.front());
    payWaits_.pop_front();
    if (cb) cb(e.type, e.data);
}

void NATXManager::onPayFailed(const NATXBasicEvent&) {
    dropOldestPayment("failed");
}

void NATXManager::dropOldestPayment(const char* why) {
    if (payWaits_.empty()) return;
    payWaits_.pop_front();
    App::log().info(this, std::string("payment wait dropped: ") + why);
}

void NATXManager::onAntiAddict(const NATXBasicEvent& e) {
    // Field 1 is the kind and field 3 the message: "0,noplay,1,rest" gives "noplay" and "rest".
    // Missing fields read as empty, and kinds other than the two below are ignored.
    const auto fields = split(e.data, ',');
    const std::string kind = fields.size() > 1 ? fields[1] : "";
    const std::string message = fields.size() > 3 ? fields[3] : "";
    if (kind == "tip") {
        if (!message.empty()) UIWarnMsgPopup::show(message);
    } else if (kind == "noplay") {
        Log2Android("pet 收到 noplay 通知" + message);
        UIWarnMsgPopup::show(message.empty() ? "您已进入防沉迷限制时间，请注意休息。" : message,
                             [this](const std::string&) {
                                 // Runs for whichever button is pressed. The account switch is
                                 // requested before the exit.
                                 NATX_Any::getInstance().callAccountSwitch();
                                 forceExitGame();
                             });
    }
}

}  // namespace me::natxManager
