/*
 * Shows the rules panel and listens for one thing, a tap on its close button, which it passes on
 * as the close_btn callback. The panel does not hide itself here; the handler of that callback
 * decides what happens next.
 */
#include "me/view/panel/kingFight/superking/UIPanelSuperKingRule.h"

#include "me/events/kingFight/superking/EventSuperKingRule.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::kingFight::superking {

using platform::events::MouseEvent;

std::shared_ptr<UIPanelSuperKingRule> UIPanelSuperKingRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSuperKingRule>();
    return instance;
}

void UIPanelSuperKingRule::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSuperKingRule::onTap);
}

// Type, object and method must match those given in registListeners for the listener to be found.
void UIPanelSuperKingRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSuperKingRule::onTap);
}

void UIPanelSuperKingRule::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::kingFight::superking::EventSuperKingRule::close_btn,
                        platform::data::Value::array());
}

}  // namespace me::view::panel::kingFight::superking
