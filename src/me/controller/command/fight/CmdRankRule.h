#pragma once
// Every request about the ladder rules panel ("RankRuleCommand"): show, hide and close.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdRankRule : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::fight
