/*
 * Fills two labels of the rules panel from the sneak model and the game parameters, and reports
 * the close tap. The numbers are read once in initPanel and do not follow the model, so a changed
 * count needs another call.
 */
#include "me/view/panel/sneakFight/UIPanelSneakRule.h"

#include "me/events/slipFight/EventSneakRule.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventSneakRule;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelSneakRule> UIPanelSneakRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSneakRule>();
    return instance;
}

void UIPanelSneakRule::initPanel() {
    const auto& m = me::model::proxy::InteractProxy::getInstance()._sneakInfoModel;
    // With a limit of 5 and 2 sneaks made today the label reads "剩余：3/5". Each label is filled
    // only if the layout has it.
    if (restTXT)
        restTXT->setText("剩余：" + std::to_string(m.sneakLimit - m.TodaySneakCount()) + "/" +
                         std::to_string(m.sneakLimit));
    // This number comes from the game parameters, not from the player's model, and does not shrink
    // as sneaks are used.
    if (countTXT)
        countTXT->setText(
            std::to_string(me::model::proxy::GameProxy::getInstance().params().SneakInto_MaxCount_Free));
}

void UIPanelSneakRule::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSneakRule::onTap);
}

void UIPanelSneakRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSneakRule::onTap);
}

void UIPanelSneakRule::onTap(MouseEvent& e) {
    if (!SneakTaps::tappedName(e, this, {"closeBtn"}).empty()) runCallbackWith(E::close_btn, Value::array());
}

}  // namespace me::view::panel::sneakFight
