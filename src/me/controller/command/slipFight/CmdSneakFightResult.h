#pragma once
// Every request about the raid fight result ("SneakFightResultCommand"): show and hide, and the
// return, which closes the battle scene and the result and opens the target list.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiSneakFightResult.h"

namespace me::controller::command::slipFight {

class CmdSneakFightResult : public SneakPanelCommand<me::view::mediator::slipFight::MdiSneakFightResult,
                                                     me::view::panel::sneakFight::UIPanelSneakFightResult> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::slipFight
