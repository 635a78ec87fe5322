#pragma once
// Every request about the sneak rules ("SneakRuleCommand"): show, hide and close.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiSneakRule.h"

namespace me::controller::command::slipFight {

class CmdSneakRule : public SneakPanelCommand<me::view::mediator::slipFight::MdiSneakRule,
                                              me::view::panel::sneakFight::UIPanelSneakRule> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::slipFight
