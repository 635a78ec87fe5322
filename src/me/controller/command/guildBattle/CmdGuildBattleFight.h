#pragma once
// The town duel list ("GuildBattleFightCommand"): show and hide, the duels of a town with their
// header, and a duel's replay, whose watch mode is set only once its record has come.

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildBattleFight : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
