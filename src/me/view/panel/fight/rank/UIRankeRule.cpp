/*
 * Offers one shared rules panel whose only handled input is a tap on its close button, reported
 * through the callback with an empty array; nothing here hides the panel itself.
 */
#include "me/view/panel/fight/rank/UIRankeRule.h"

#include "me/events/fight/EventRankRule.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::fight::rank {

using platform::events::MouseEvent;

std::shared_ptr<UIRankeRule> UIRankeRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankeRule>();
    return instance;
}

void UIRankeRule::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankeRule::onTap);
}

// Has to mirror registListeners exactly, with the same event, object and method, or the tap
// handler stays on.
void UIRankeRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankeRule::onTap);
}

void UIRankeRule::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(me::events::fight::EventRankRule::closeBtn, platform::data::Value::array());
}

}  // namespace me::view::panel::fight::rank
