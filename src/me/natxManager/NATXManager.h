#pragma once
// The game-side facade of the channel SDK, one instance: start, login and logout, role data,
// payment, the update check, the back key's exit request, web pages and the native log. It forwards
// each call to the bridge and turns the bridge's events into notifications or popups.
//
// Payments: each order has its own wait; a success answers it, a failure or a cancel drops it, and
// a new payment drops any order still waiting (its screen was closed without a status), so a later
// success never runs the callback of an order that already ended. A success naming an order that was
// already answered (a repeat, or a stale one) starts nothing and is logged.
// Web pages open over http or https; addresses of any other scheme are refused.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "me/natxManager/NATXBasicEvent.h"

namespace me::natxManager {

class NATXManager {
  public:
    using PayCallback = std::function<void(const std::string& type, const std::string& orderData)>;

    static NATXManager& getInstance();
    // The exit question ("是否退出游戏？") waits for its answer.
    bool exitQueryShown() const { return exitQueryPending_; }

    void callInit(std::function<void()> oninitSDkSucceedCallBack = {});
    void callLogin(const std::string& pfName = "callLogin");
    void callLogOff();
    void submitExtendData(const std::string& dataType);
    void CorlexChargeIngameCurrency(std::int64_t RMBNum, PayCallback onSucceedCallback,
                                    const std::string& appStoreItemId = "");
    void CheckGameUpdate(std::function<void()> notFoundUpdate_F);
    // Called when the update download fails ("updataerr"); the start-up offers retry or continue.
    std::function<void(const std::string& level)> onUpdateFailed;
    void Exit();
    void forceExitGame();
    // Back to the state before the first start: no listener on the bridge, no payment waiting, no
    // order remembered, no exit asked (each test case ends with it).
    void reset();

    // One line to the native log; a text over 2000 characters keeps its first 2000 plus "...".
    void Log2Android(const std::string& text);
    // Refused (and logged) unless a web address.
    bool openWebpage(const std::string& url);
    // An http or https address without blanks, control characters or credentials before its host.
    static bool isWebPage(const std::string& url);
    // Such an address over https on a host of the build.
    static bool isAllowedWebpage(const std::string& url);
    void showToast(const std::string&) {}

    std::size_t pendingPayments() const { return payWaits_.size(); }
    bool listening() const { return listening_; }

    const std::vector<std::string>& nativeLog() const { return nativeLog_; }
    void clearNativeLog() { nativeLog_.clear(); }
    int exitCount() const { return exitCount_; }
    // What leaving the app does on this platform (the runtime sets it).
    std::function<void()> onExit;

  private:
    NATXManager() = default;
    void registNATXBaiscEventListener();
    void destroyNATXBaiscEventListener();
    void onLoginSucceed(const NATXBasicEvent& e);
    void onLogout(const NATXBasicEvent& e);
    void onPayDoing(const NATXBasicEvent& e);
    void onPaySucceed(const NATXBasicEvent& e);
    void onPayFailed(const NATXBasicEvent& e);
    void onAntiAddict(const NATXBasicEvent& e);
    void dropOldestPayment(const char* why);
    // The order's "orderId" when the order data is JSON that has one, else "".
    static std::string orderIdOf(const std::string& orderData);

    std::vector<std::string> nativeLog_;
    std::deque<PayCallback> payWaits_;
    std::vector<std::string> paidOrders_;
    bool listening_ = false;
    bool exitQueryPending_ = false;
    int exitCount_ = 0;
};

}  // namespace me::natxManager
