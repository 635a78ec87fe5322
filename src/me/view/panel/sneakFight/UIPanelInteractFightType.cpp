/*
 * Turns a click inside the hub into one event on the panel's callback. The click listener hands
 * the mouse event to onTap, which resolves it to one of four control names, and press maps that
 * name to an event and its arguments. The panel changes no state of its own and opens nothing
 * itself; what follows a tap is up to the callback.
 */
#include "me/view/panel/sneakFight/UIPanelInteractFightType.h"

#include "me/events/slipFight/EventInteractFightType.h"
#include "me/view/panel/sneakFight/SneakTaps.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventInteractFightType;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelInteractFightType> UIPanelInteractFightType::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelInteractFightType>();
    return instance;
}

// The rule event alone carries an argument, the first entry of _curTypeArr ("sneak"); the others
// send an empty array. An unlisted name does nothing.
void UIPanelInteractFightType::press(const std::string& control) {
    if (control == "qianruCard")
        runCallbackWith(E::slip_btn, Value::array());
    else if (control == "btnClose")
        runCallbackWith(E::close_btn, Value::array());
    else if (control == "ruleBtn")
        runCallbackWith(E::rule_btn, Value::array({Value(_curTypeArr.front())}));
    else if (control == "defentTeamBtn")
        runCallbackWith(E::configGuardArmy, Value::array());
}

void UIPanelInteractFightType::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelInteractFightType::onTap);
}

void UIPanelInteractFightType::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelInteractFightType::onTap);
}

void UIPanelInteractFightType::onTap(MouseEvent& e) {
    const std::string name =
        SneakTaps::tappedName(e, this, {"qianruCard", "btnClose", "ruleBtn", "defentTeamBtn"});
    // An empty name means the click hit none of the four controls.
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::sneakFight
