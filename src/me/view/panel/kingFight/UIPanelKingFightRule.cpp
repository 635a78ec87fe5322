/*
 * Wires one shared rules panel to mouse clicks and turns a click that PopupTap accepts for
 * closeBtn into the close_btn callback; no other click raises a callback here.
 */
#include "me/view/panel/kingFight/UIPanelKingFightRule.h"

#include "me/events/kingFight/EventKingFightRule.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::kingFight {

using platform::events::MouseEvent;

std::shared_ptr<UIPanelKingFightRule> UIPanelKingFightRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelKingFightRule>();
    return instance;
}

// distroyListeners names the same event, object and method, so it takes off exactly the listener
// added here.
void UIPanelKingFightRule::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelKingFightRule::onTap);
}

void UIPanelKingFightRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelKingFightRule::onTap);
}

void UIPanelKingFightRule::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::kingFight::EventKingFightRule::close_btn, platform::data::Value::array());
}

}  // namespace me::view::panel::kingFight
