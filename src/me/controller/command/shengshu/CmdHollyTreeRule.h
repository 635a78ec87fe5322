/*
 * Binds the rules mediator and panel to SneakPanelCommand, which supplies showPanel and hidePanel,
 * so that execute is left with choosing between them by the notification's type.
 */
#pragma once
// The holy-tree rules popup ("HollyTreeRuleCommand"): show and hide.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/shengshu/MdiHollyTreeRule.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeRule.h"

namespace me::controller::command::shengshu {

class CmdHollyTreeRule
    : public slipFight::SneakPanelCommand<me::view::mediator::shengshu::MdiHollyTreeRule,
                                          me::view::panel::shengshu::UIPanelHollyTreeRule> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::shengshu
