#pragma once
// The guild tree ("GuildPlantCommand"): show and hide, the watering (its toast names the
// configured gains), the gathering (the diamonds of the reply, flown in) and the refresh after
// each; a refused call changes nothing.

#include <string>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/guildBattle/MdiGuildPlant.h"
#include "me/view/panel/guildBattle/UIPanelGuildPlant.h"

namespace me::controller::command::guildBattle {

class CmdGuildPlant : public slipFight::SneakPanelCommand<me::view::mediator::guildBattle::MdiGuildPlant,
                                                          me::view::panel::guildBattle::UIPanelGuildPlant> {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // The watering's toast with the configured gains.
    static std::string wateredText();
};

}  // namespace me::controller::command::guildBattle
