#pragma once
// Every request about the king tournament main screen ("KingFightCommand_Main"): show, hide and
// close, the main information (6816), the kings list, sign-up and rules (which hide the screen),
// the live or finished results, the super king's results (6821), last week's bracket (6825) and
// the super-king reward (6819).

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight {

class CmdKingFightMain : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight
