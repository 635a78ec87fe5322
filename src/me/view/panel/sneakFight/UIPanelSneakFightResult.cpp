/*
 * Shows one of two boxes for a finished raid and reports the tap on the return button. fillPanel
 * picks the box from the fight record, and onTap sends the return event with no arguments. The
 * single instance is reused, so each new record needs its own fillPanel call, or the boxes keep
 * the previous result.
 */
#include "me/view/panel/sneakFight/UIPanelSneakFightResult.h"

#include "me/events/slipFight/EventSneakFightResult.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/panel/sneakFight/SneakTaps.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventSneakFightResult;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelSneakFightResult> UIPanelSneakFightResult::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSneakFightResult>();
    return instance;
}

void UIPanelSneakFightResult::fillPanel(const Value& record) {
    // A record that is not an object counts as lost. Both boxes are set from this one flag, so
    // they are never both visible after a fill.
    const bool won = record.isObject() && me::model::proxy::FightProxy::isWin(record["result"]);
    if (winBox) winBox->setVisible(won);
    if (loseBox) loseBox->setVisible(!won);
}

void UIPanelSneakFightResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSneakFightResult::onTap);
}

void UIPanelSneakFightResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSneakFightResult::onTap);
}

void UIPanelSneakFightResult::onTap(MouseEvent& e) {
    if (!SneakTaps::tappedName(e, this, {"returnBtn"}).empty()) runCallbackWith(E::returnBtn, Value::array());
}

}  // namespace me::view::panel::sneakFight
