#pragma once
// The town bidding ("GuildBattleBiddingCommand"): show and hide, and the bid, whose acceptance
// closes the screen; accepted or refused, the entry screen reloads its main information.

#include "platform/mvc/Command.h"

namespace me::controller::command::guildBattle {

class CmdGuildBattleBidding : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
