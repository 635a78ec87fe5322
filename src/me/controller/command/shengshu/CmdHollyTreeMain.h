#pragma once
// The holy-tree main screen ("HollyTreeMainCommand"): show, hide and close, the rules, the choice
// of a tree (the screen hides, the state is loaded again and the detail opens with it) and the
// development opening (the switch, 7335, then the show).

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/shengshu/MdiHollyTreeMain.h"
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"

namespace me::controller::command::shengshu {

class CmdHollyTreeMain
    : public slipFight::SneakPanelCommand<me::view::mediator::shengshu::MdiHollyTreeMain,
                                          me::view::panel::shengshu::UIPanelHollyTreeMain> {
  public:
    static constexpr const char* kOff = "圣树争夺战功能暂未开放，敬请期待！";

    void execute(const platform::mvc::Notification& note) override;
    // 7335, then the main screen with the state; with the switch off the warning only.
    static void openMain();
};

}  // namespace me::controller::command::shengshu
