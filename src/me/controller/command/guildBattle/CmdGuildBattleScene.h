#pragma once
// The guild battle map ("GuildBattleSceneCommand"): show and hide, the main information it is
// filled from, and a town's duel list (none for the holy city while its battle is closed).

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildBattleScene : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
