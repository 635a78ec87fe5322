#pragma once
// The guild lottery ("GuildLotterCommand"): show and hide, the pool's load, and its paid refresh,
// which asks the player only when the diamonds cover it and takes them after the server agreed.
// The draw itself is the panel's call.

#include <string>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/guildBattle/MdiGuildLotter.h"
#include "me/view/panel/guildBattle/UIPanelGuildLotter.h"

namespace me::controller::command::guildBattle {

class CmdGuildLotter : public slipFight::SneakPanelCommand<me::view::mediator::guildBattle::MdiGuildLotter,
                                                           me::view::panel::guildBattle::UIPanelGuildLotter> {
  public:
    void execute(const platform::mvc::Notification& note) override;
    static std::string askRefresh(std::int32_t cost);
};

}  // namespace me::controller::command::guildBattle
