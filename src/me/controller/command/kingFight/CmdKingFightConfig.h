#pragma once
// Every request about the king team configuration ("KingFightCommand_Config"): show and hide,
// the confirmed team handed to the sign-up screen, the pet picker, and the picker's and the
// feeding's answers passed to the panel.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightConfig : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
