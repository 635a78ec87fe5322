#pragma once
// Every request about the league result panel ("MatchResultCommand"): show, hide, close, and the
// return, which closes the battle scene and the panel and opens the league again.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdMatchResult : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::fight
