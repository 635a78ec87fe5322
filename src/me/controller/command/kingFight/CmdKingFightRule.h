#pragma once
// Every request about the king tournament rules popup ("KingFightCommand_Rule"): show, and hide,
// which reopens the main screen.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightRule : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
