#pragma once
// Every request about the super king rules popup ("SuperKingFightRuleCommand"): show, and hide,
// which reopens the super king main screen.

#include "platform/mvc/Command.h"

namespace me::controller::command::kingFight::superking {

class CmdSuperKingFightRule : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::kingFight::superking
