#pragma once
// Every request about the super king main screen ("SuperKingFightMainCommand"): show, hide and
// close, the main information (6820), the super kings list, the super king results (6821), the
// rules (which close the screen) and the bracket of the Saturday before (6825).

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight::superking {

class CmdSuperKingFightMain : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight::superking
