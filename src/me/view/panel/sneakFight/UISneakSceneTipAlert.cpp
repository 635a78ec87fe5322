/*
 * One shared tip keeps the last target given to fillPanel and passes it, with an event name, to a
 * single callback. A tap goes from onTap through SneakTaps to press, which turns the button's name
 * into the action and drops names it does not know. fillPanel has to run before a tap, since press
 * sends whatever record is stored. Hiding reports through the same callback, with an empty record.
 */
#include "me/view/panel/sneakFight/UISneakSceneTipAlert.h"

#include "me/events/slipFight/EventSneakScene.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/sneakFight/SneakTaps.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventSneakScene;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UISneakSceneTipAlert> UISneakSceneTipAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UISneakSceneTipAlert>();
    return instance;
}

void UISneakSceneTipAlert::fillPanel(const Value& target, bool raidedToday) {
    _userVo = target;
    // The beta-test parameter lifts the limit: with raidedToday true and the parameter on, off is
    // false and the button stays enabled.
    const bool off = raidedToday && !me::model::proxy::GameProxy::getInstance().params().GameBetaTest();
    if (slipBtn) slipBtn->setDisabled(off);
    if (visitBtn) visitBtn->setDisabled(false);
    if (fightBtn) fightBtn->setDisabled(false);
}

bool UISneakSceneTipAlert::sneakEnabled() const {
    return slipBtn && !slipBtn->disabled();
}

void UISneakSceneTipAlert::press(const std::string& control) {
    const char* action = control == "visitBtn"   ? E::visit_btn
                         : control == "fightBtn" ? E::fight_btn
                         : control == "slipBtn"  ? E::sneak_btn
                                                 : nullptr;
    // The greyed state is checked here too, because press is public and can be called without a
    // tap.
    if (!action || (control == "slipBtn" && !sneakEnabled())) return;
    if (callback_) callback_(action, _userVo);
}

void UISneakSceneTipAlert::hide() {
    if (auto* layer = parent()) layer->setMouseChildren(true);
    // Read before the base hide changes it; hiding a tip that is not up then sends no event.
    const bool wasShown = isShown();
    qianruTipUI::hide();
    if (wasShown && callback_) callback_(E::closeSneakTip, Value());
}

void UISneakSceneTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UISneakSceneTipAlert::onTap);
}

void UISneakSceneTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UISneakSceneTipAlert::onTap);
}

void UISneakSceneTipAlert::onTap(MouseEvent& e) {
    const std::string name = SneakTaps::tappedName(e, this, {"visitBtn", "fightBtn", "slipBtn"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::sneakFight
