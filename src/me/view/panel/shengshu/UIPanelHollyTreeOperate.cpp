/*
 * Shows one tree, chosen by fillPanelInfo(), and redraws its changing parts from each new state
 * through refreshPanelInfo(). Both end in showState(), which rebuilds the attack button, the
 * holder with his cash, and the contest time from type_ and state_. The attack cooldown and the
 * contest time each have their own counter and one-second loop, and each is stopped before it is
 * worked out anew. Taps leave as callbacks, the attack only if its button is enabled and the
 * contest is open.
 */
#include "me/view/panel/shengshu/UIPanelHollyTreeOperate.h"

#include <algorithm>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/shengshu/EventHollyTreeOperate.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/fight/SaintTreeModel.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"

namespace me::view::panel::shengshu {

using E = me::events::shengshu::EventHollyTreeOperate;
using Main = UIPanelHollyTreeMain;
using me::model::vo::fight::SaintTreeModel;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::plantRank::PopupTap;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelHollyTreeOperate> UIPanelHollyTreeOperate::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHollyTreeOperate>();
    return instance;
}

void UIPanelHollyTreeOperate::initialize() {
    shengshuxinxiUI::initialize();
    skelvaneLoopClipNames = "effectClip2";
}

// Part minutes are dropped before the rate is applied: taken at 1000, now 1150 and rate 5 give 150
// / 60 = 2 minutes and 10 cash. A taking time later than now gives 0.
std::int64_t UIPanelHollyTreeOperate::produce(std::int64_t takenTs, std::int64_t now, std::int32_t rate) {
    const std::int64_t held = now - takenTs;
    if (held < 0) return 0;
    return std::max<std::int64_t>(0, held / 60 * rate);
}

// With a cooldown of 300 and an attack at 1000, 200 is left at 1100 and 0 at 1300. After that the
// result is negative, and the caller has to treat it as over.
std::int64_t UIPanelHollyTreeOperate::cooldownLeft(std::int64_t lastAttack, std::int64_t now,
                                                   std::int32_t cooldown) {
    return cooldown - (now - lastAttack);
}

void UIPanelHollyTreeOperate::fillPanelInfo(const Value& state, std::int32_t treeId) {
    const auto* tree = Main::treeOf(treeId);
    // An unknown id leaves the tree and state shown before untouched; the message's callback then
    // asks for the panel to be closed.
    if (!tree) {
        UIWarnMsgPopup::show(kWrongTree,
                             [this](const std::string&) { runCallbackWith(E::close_btn, Value::array()); });
        return;
    }
    // Both fields must be set before showState(), because all its parts look the tree up by type_
    // in state_.
    type_ = tree->type;
    state_ = state;
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    if (productCashNumclip) productCashNumclip->setLabels(std::to_string(Main::rateOf(params, type_)));
    if (treeNameTXT) treeNameTXT->setText(tree->name);
    if (treeImg) treeImg->setSkin(std::string(tree->skin));
    showState();
}

void UIPanelHollyTreeOperate::refreshPanelInfo(const Value& state) {
    // Without an earlier fill there is no tree to refresh. Name, picture and rate are not redrawn,
    // as they depend on the tree and not on the state.
    if (type_.empty()) return;
    state_ = state;
    showState();
}

void UIPanelHollyTreeOperate::showState() {
    attackState();
    holderAndProduce();
    contestCountdown();
}

void UIPanelHollyTreeOperate::attackState() {
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::coolTick);
    cooldown_ = 0;
    // The button starts disabled, and the early returns below leave it so: for a state without
    // "ts", and for a player who holds this tree himself.
    if (fightButton) fightButton->setDisabled(true);
    if (coolDownTimeTXT) coolDownTimeTXT->setText("");
    if (!state_.isObject() || !state_.has("ts")) return;
    const auto tree = SaintTreeModel::of(state_, type_.c_str());
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (tree && user) {
        const auto holder = tree->currentTreePlayer();
        // A player is known by openid and zone together; the same openid in another zone counts as
        // someone else.
        if (holder && holder->oid == user->openid.toString() && holder->zoneid.toString() == user->zoneid)
            return;
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    // The "ts" of the state itself is the time of the last attack, unlike the tree's own ts, from
    // which the holder's cash is counted.
    cooldown_ = cooldownLeft(state_["ts"].toInt(), Main::serverNow(), params.SaintTree_Fighter_CoolingDownTs);
    if (cooldown_ > 0) {
        // The label stays blank until the first tick writes the time left.
        App::timer().doLoop(1000, this, &UIPanelHollyTreeOperate::coolTick);
    } else {
        // The time left may be far below zero here, and cooldown() should report 0 once the wait
        // is over.
        cooldown_ = 0;
        if (fightButton) fightButton->setDisabled(false);
    }
}

void UIPanelHollyTreeOperate::coolTick() {
    if (--cooldown_ > 0) {
        if (coolDownTimeTXT)
            coolDownTimeTXT->setText("剩余时间：" +
                                     fw::utils::Sutil::turnTimeToStr(static_cast<double>(cooldown_)));
        return;
    }
    cooldown_ = 0;
    if (coolDownTimeTXT) coolDownTimeTXT->setText("");
    // The end of the wait enables the button by itself, without a new state.
    if (fightButton) fightButton->setDisabled(false);
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::coolTick);
}

void UIPanelHollyTreeOperate::holderAndProduce() {
    // Cleared first, so that a state without this tree does not keep showing the holder of an
    // earlier one.
    if (playerNameTXT) playerNameTXT->setText("");
    if (ownerCashNumclip) ownerCashNumclip->setLabels("0");
    const auto tree = SaintTreeModel::of(state_, type_.c_str());
    if (!tree) return;
    if (!tree->hasHolder()) {
        if (playerNameTXT) playerNameTXT->setText(Main::kUnoccupied);
        return;
    }
    if (playerNameTXT) playerNameTXT->setText(tree->currentTreePlayer()->holderText());
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    // Worked out once per fill or refresh; neither countdown raises the cash while the panel stays
    // open.
    if (ownerCashNumclip)
        ownerCashNumclip->setLabels(
            std::to_string(produce(tree->ts, Main::serverNow(), Main::rateOf(params, type_))));
}

void UIPanelHollyTreeOperate::contestCountdown() {
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::contestTick);
    remaining_ = 0;
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    if (remainTimeTXT) remainTimeTXT->setText(Main::hoursText(params));
    const std::int64_t now = Main::serverNow();
    // Before the start the opening hours stay, and no loop is started: only a later fill or
    // refresh switches to the countdown.
    if (now < Main::startOf(params, now)) return;
    if (now >= Main::endOf(params, now)) {
        if (remainTimeTXT) remainTimeTXT->setText(Main::kEnded);
        return;
    }
    // Greater than 0, since the end was ruled out just above.
    remaining_ = Main::endOf(params, now) - now;
    App::timer().doLoop(1000, this, &UIPanelHollyTreeOperate::contestTick);
}

void UIPanelHollyTreeOperate::contestTick() {
    if (--remaining_ > 0) {
        if (remainTimeTXT)
            remainTimeTXT->setText("剩余时间：" +
                                   fw::utils::Sutil::turnTimeToStr(static_cast<double>(remaining_)));
        return;
    }
    remaining_ = 0;
    if (remainTimeTXT) remainTimeTXT->setText(Main::kEnded);
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::contestTick);
}

void UIPanelHollyTreeOperate::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeOperate::onTap);
}

void UIPanelHollyTreeOperate::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeOperate::onTap);
    // Hidden, the detail counts nothing down; the next fill or refresh starts again.
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::coolTick);
    App::timer().clearTimer(this, &UIPanelHollyTreeOperate::contestTick);
}

void UIPanelHollyTreeOperate::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "confightBtn")) return runCallbackWith(E::confightBtn, Value::array());
    // The disabled state is checked here too, so a tap that reaches the panel during the cooldown
    // does nothing.
    if (!PopupTap::on(*this, e, "fightButton") || !fightButton || fightButton->disabled()) return;
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    if (Main::isOpen(params, Main::serverNow()))
        runCallbackWith(E::fight_btn, Value::array({type_}));
    else
        UIWarnMsgPopup::show(Main::closedWarning(params));
}

}  // namespace me::view::panel::shengshu
