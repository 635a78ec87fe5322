#pragma once
// The guild battle's entry ("GuildBattleCommand"): show and hide, the main information, claiming
// and opening the reward boxes, and the ways to the map, team, last record, bidding, duel list and
// rules.

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildBattle : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
