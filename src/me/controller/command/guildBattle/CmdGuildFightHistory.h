#pragma once
// The own guild's last battle record ("GuildFightHistoryCommand"): show and hide, and a duel's
// replay, whose watch mode is set only once its record has come.

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildFightHistory : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
