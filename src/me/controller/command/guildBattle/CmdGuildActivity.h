#pragma once
// The guild activity menu ("GuildActivityCommand"): show and hide, and each entry, which hides the
// menu before its activity opens.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/guildBattle/MdiGuildActivity.h"
#include "me/view/panel/guildBattle/UIPanelGuildActivity.h"

namespace me::controller::command::guildBattle {

class CmdGuildActivity
    : public slipFight::SneakPanelCommand<me::view::mediator::guildBattle::MdiGuildActivity,
                                          me::view::panel::guildBattle::UIPanelGuildActivity> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::guildBattle
