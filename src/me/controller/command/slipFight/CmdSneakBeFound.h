#pragma once
// Every request about the caught-while-stealing panel ("SneakBeFoundCommand"): show and hide; its
// end hides it and starts the guards' battle with the steal reply.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiSneakBeFound.h"

namespace me::controller::command::slipFight {

class CmdSneakBeFound : public SneakPanelCommand<me::view::mediator::slipFight::MdiSneakBeFound,
                                                 me::view::panel::sneakFight::UIPanelStealBeFound> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::slipFight
