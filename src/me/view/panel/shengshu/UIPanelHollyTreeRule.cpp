/*
 * Turns a tap on the close button into the close_btn callback and has no other behaviour of its
 * own.
 */
#include "me/view/panel/shengshu/UIPanelHollyTreeRule.h"

#include "me/events/shengshu/EventHollyTreeRule.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::shengshu {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelHollyTreeRule> UIPanelHollyTreeRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHollyTreeRule>();
    return instance;
}

// Taps are heard only between this call and distroyListeners(), which must name the same handler
// to remove it.
void UIPanelHollyTreeRule::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeRule::onTap);
}

void UIPanelHollyTreeRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeRule::onTap);
}

// Taps elsewhere on the panel are ignored.
void UIPanelHollyTreeRule::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::shengshu::EventHollyTreeRule::close_btn, Value::array());
}

}  // namespace me::view::panel::shengshu
