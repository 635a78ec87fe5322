#pragma once
// Every request about the slot unlock panel ("InteractUnlockFightTeamCommand"): show and hide, the
// close that tells the sneak team panel its new limit, and the purchase of the next slot (level,
// then diamonds, then 6637; the diamonds and the limit change on the server's success).

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiInteractUnlockFightTeam.h"

namespace me::controller::command::slipFight {

class CmdInteractUnlockFightTeam
    : public SneakPanelCommand<me::view::mediator::slipFight::MdiInteractUnlockFightTeam,
                               me::view::panel::sneakFight::UIPanelInteractUnlockFightTeam> {
  public:
    static constexpr const char* kLowLevel = "等级不足，无法进行解锁操作！";

    void execute(const platform::mvc::Notification& note) override;

  private:
    void unlock(const platform::data::Value& entry);
};

}  // namespace me::controller::command::slipFight
