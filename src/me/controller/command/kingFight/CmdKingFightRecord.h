#pragma once
// Every request about the kings list ("KingFightCommand_Record"): its normal and super openings,
// hide, and the histories (6818, 6822), of which only the requested element's entries go on.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightRecord : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
