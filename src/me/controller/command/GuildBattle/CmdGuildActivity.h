#pragma once
// The guild activity menu ("GuildActivityCommand"): show and hide, and each entry, which hides the
// menu before its activity opens.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/GuildBattle/MdiGuildActivity.h"
#include "me/view/panel/GuildBattle/UIPanelGuildActivity.h"

namespace me::controller::command::GuildBattle {

class CmdGuildActivity
    : public slipFight::SneakPanelCommand<me::view::mediator::GuildBattle::MdiGuildActivity,
                                          me::view::panel::GuildBattle::UIPanelGuildActivity> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::GuildBattle
