/*
 * Repeats a balance query until the player's balance equals the old one plus the purchase, or
 * until a query misses after the countdown has run out. Showing the popup starts two timers' work:
 * tick counts the seconds, and poll sends a query whose reply goes to onBalance, which finishes or
 * schedules the next poll. The end of the countdown closes nothing by itself; it only makes the
 * next miss the last one. Hiding clears both timers and the amount, and the run number ties each
 * reply to the show that asked for it.
 */
#include "me/view/panel/alert/useAlert/AutoSynchronizationPaymentAlert.h"

#include <climits>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIQueryContinueOrExitGameAlert.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::alert::useAlert {

using platform::data::Value;
using Init = me::controller::command::AppInitCommandConstant;
using P = me::controller::command::constant::PayCommandConst;

namespace {
void send(const char* name, Value body, const char* type) {
    // Without a current facade the notification is dropped.
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
}  // namespace

std::shared_ptr<AutoSynchronizationPaymentAlert> AutoSynchronizationPaymentAlert::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<AutoSynchronizationPaymentAlert>();
    return instance;
}

std::shared_ptr<AutoSynchronizationPaymentAlert> AutoSynchronizationPaymentAlert::show(
    std::int32_t seconds, const std::string& text, std::int32_t amountYuan, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // Showing again without a hide in between must also cut off replies still under way for the
    // former purchase.
    ++p->run_;
    p->_buyNUM = amountYuan;
    p->_ts = seconds;
    if (p->myText) p->myText->setText(fw::utils::Sutil::deleteLineBreak(text));
    if (p->timesNum) p->timesNum->setLabels(std::to_string(seconds));
    // An earlier countdown may still be looping, and with seconds at 0 or below nothing else here
    // would stop it.
    App::timer().clearTimer(p.get(), &AutoSynchronizationPaymentAlert::tick);
    if (seconds > 0) {
        App::timer().doLoop(1000, p.get(), &AutoSynchronizationPaymentAlert::tick);
        p->isCountDownClose = false;
    } else {
        // With no countdown the first miss already ends the synchronisation.
        p->isCountDownClose = true;
    }
    p->poll();
    // A null parent falls back to the shared alert layer. The base class is named because this
    // class's own static show hides the inherited one.
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

void AutoSynchronizationPaymentAlert::tick() {
    // Started at 3, the label goes 3, 2, 1; the third tick only raises the flag, so 0 is never
    // written.
    if (--_ts <= 0) {
        _ts = 0;
        isCountDownClose = true;
        App::timer().clearTimer(this, &AutoSynchronizationPaymentAlert::tick);
        return;
    }
    if (timesNum) timesNum->setLabels(std::to_string(_ts));
}

void AutoSynchronizationPaymentAlert::poll() {
    // Removes a poll still waiting, so that queries do not pile up beside this one.
    App::timer().clearTimer(this, &AutoSynchronizationPaymentAlert::poll);
    const std::uint64_t run = run_;
    // A refused or failed query counts as a miss, so the popup still ends in a decision.
    me::model::proxy::PayProxy::getInstance().mGetBalance(
        [run](const Value& result) { getInstance()->onBalance(run, &result); },
        [run](const Value&) { getInstance()->onBalance(run, nullptr); });
}

void AutoSynchronizationPaymentAlert::onBalance(std::uint64_t run, const Value* reply) {
    // An amount of 0 means hidden, since hide resets it.
    if (run != run_ || _buyNUM == 0) return;
    auto& users = me::model::proxy::UserProxy::getInstance();
    const auto& user = users.user();
    if (!user) return;
    // Each yuan brings 10 yuanbao: with 50 held and 6 yuan paid, 110 is expected. The sum is
    // 64-bit so that a large amount cannot overflow before the comparison.
    const std::int64_t expected = static_cast<std::int64_t>(user->yuanbao) + 10LL * _buyNUM;
    // The -1 stands for a failed query and serves the log line below.
    const std::int64_t balance = reply ? reply->toInt() : -1;
    // Only the expected balance is a match: any other sum is not this payment's arrival.
    if (reply && balance == expected && balance <= INT32_MAX) {
        user->yuanbao = static_cast<std::int32_t>(balance);
        // Only state 0 moves to 1, so a later recharge does not raise the first-pay flag again.
        if (user->myFirstPayGiftState == 0) {
            user->firstPayGift = true;
            user->myFirstPayGiftState = 1;
        }
        users.setUser();
        closePanel();
        return;
    }
    if (isCountDownClose) {
        App::log().info("AutoSynchronizationPaymentAlert",
                        "balance " + std::to_string(balance) + ", expected " + std::to_string(expected));
        closePanel();
        // closePanel has already put up the recharge question, so this alert comes in addition to
        // it. Any button other than exit leaves the game running.
        UIQueryContinueOrExitGameAlert::show(kNoOrderText, [](const std::string& button) {
            if (button == UIQueryContinueOrExitGameAlert::exitBtn)
                send(Init::NAME, Value::array({Value(false)}), Init::AppInitCommand_NATXLogOut);
        });
        return;
    }
    App::timer().doOnce(kPollDelayMs, this, &AutoSynchronizationPaymentAlert::poll);
}

void AutoSynchronizationPaymentAlert::closePanel() {
    hide();
    UIQuerryMsgPopup::show(kContinueQuestion, [](const std::string& button) {
        if (button == UIQuerryMsgPopup::okBtn)
            send(P::PayMoneyCommand, Value::array(), P::PayMoneyCommand_show);
    });
}

void AutoSynchronizationPaymentAlert::hide() {
    ++run_;
    _ts = 0;
    isCountDownClose = false;
    App::timer().clearTimer(this, &AutoSynchronizationPaymentAlert::tick);
    App::timer().clearTimer(this, &AutoSynchronizationPaymentAlert::poll);
    _buyNUM = 0;
    MyDialog::hide();
}

}  // namespace me::view::panel::alert::useAlert
