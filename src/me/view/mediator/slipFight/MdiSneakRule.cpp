#include "me/view/mediator/slipFight/MdiSneakRule.h"

#include "me/controller/command/slipFight/ConstCmdSneakRule.h"
#include "me/events/slipFight/EventSneakRule.h"

namespace me::view::mediator::slipFight {

using C = me::controller::command::slipFight::ConstCmdSneakRule;
using E = me::events::slipFight::EventSneakRule;
using me::view::panel::sneakFight::UIPanelSneakRule;

MdiSneakRule::MdiSneakRule(std::shared_ptr<UIPanelSneakRule> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::SneakRuleCommand,
                         {{E::close_btn, C::SneakRuleCommand_close}}) {}

std::vector<std::string> MdiSneakRule::listNotificationInterests() const {
    return {C::SneakRuleCommand_show, C::SneakRuleCommand_hide, C::SneakRuleCommand_close};
}

void MdiSneakRule::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::SneakRuleCommand_show)
        showFilled([](UIPanelSneakRule& p) { p.initPanel(); });
    else if (note.getName() == C::SneakRuleCommand_hide)
        hidePanel();
}

}  // namespace me::view::mediator::slipFight
