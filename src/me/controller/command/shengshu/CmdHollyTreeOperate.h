#pragma once
// The holy-tree detail ("HollyTreeOperateCommand"): show; hide, which reopens the main screen with
// a fresh state; the team setup; the attack (7336: "nodefender" reloads the detail, "fightLogic"
// plays the battle in the holy-tree mode, set only then); the reload and its answer.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/shengshu/MdiHollyTreeOperate.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeOperate.h"

namespace me::controller::command::shengshu {

class CmdHollyTreeOperate
    : public slipFight::SneakPanelCommand<me::view::mediator::shengshu::MdiHollyTreeOperate,
                                          me::view::panel::shengshu::UIPanelHollyTreeOperate> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::shengshu
