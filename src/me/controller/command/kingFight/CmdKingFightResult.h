#pragma once
// Every request about the results list ("KingFightCommand_QueryFightResult"): the live or
// finished view, the super king view with its reply, hide, the live range (6823), the finished
// table (6817) and a replay in the battle scene.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightResult : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
