#pragma once
// The guild battle rules popup ("GuildBattleRuleCommand"): show, close and hide.

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildBattleRule : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
