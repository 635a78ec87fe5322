#pragma once
// Every request about the ladder result panel ("RankResultCommand"): show, hide, close, and the
// return, which closes the battle scene and the panel and opens the ladder again.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdRankResult : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::fight
