/*
 * Shows the group that fits the battle's outcome and passes a tap on the return button to the
 * panel callback.
 */
#include "me/view/panel/fight/match/UIMatchResult.h"

#include "me/events/fight/EventMatchResult.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::fight::match {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIMatchResult> UIMatchResult::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIMatchResult>();
    return instance;
}

// FightProxy::isWin judges the "result" field. Both groups are set on each call because the one
// instance is reused: after a loss, a win must also hide the loss group again.
void UIMatchResult::fillPanel(const Value& result) {
    const bool win = me::model::proxy::FightProxy::isWin(result["result"]);
    if (winBox) winBox->setVisible(win);
    if (loseBox) loseBox->setVisible(!win);
}

void UIMatchResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIMatchResult::onTap);
}

void UIMatchResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIMatchResult::onTap);
}

void UIMatchResult::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "returnBtn"))
        runCallbackWith(me::events::fight::EventMatchResult::returnBtn, Value::array());
}

}  // namespace me::view::panel::fight::match
