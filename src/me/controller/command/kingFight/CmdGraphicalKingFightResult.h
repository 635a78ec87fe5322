#pragma once
// Every request about the bracket ("GraphicalKingFightResultCommand"): show with the day reply,
// hide, and a replay in the battle scene.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdGraphicalKingFightResult : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
