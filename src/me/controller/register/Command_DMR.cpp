/*
 * Fills the facade with a group of twelve commands, mostly for pets, market, level-up and fights,
 * each a row tying a notification name to a command class, a subsystem number and a factory. The
 * rows go to RegistrationTable in one call. One more command, for debug fights, is registered
 * straight on the facade afterwards, and only when AppConfig names the local server.
 */
#include "me/controller/register/Command_DMR.h"

#include "AppConfig.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/fight/CmdArenasDetail.h"
#include "me/controller/command/fight/CmdArenasScene.h"
#include "me/controller/command/fight/CmdDebugFight.h"
#include "me/controller/command/fight/CmdFightConfigTeam.h"
#include "me/controller/command/fight/CmdFightScene.h"
#include "me/controller/command/fight/CmdFightType.h"
#include "me/controller/command/goals/CmdGoalsList.h"
#include "me/controller/command/map/CmdPetBook.h"
#include "me/controller/command/map/CmdPetList.h"
#include "me/controller/command/market/CmdMarket.h"
#include "me/controller/command/market/CmdMarketSelect.h"
#include "me/controller/command/userface/CmdLeftUserFace.h"
#include "me/controller/command/userface/LvlupCommand.h"
#include "me/controller/register/RegistrationTable.h"

namespace me::controller::register_ {

// The table is a function-local static, so its rows and factories are built on the first call and
// reused by later ones; the registration calls below it run again on each call. The method and its
// namespace end in an underscore because register is a reserved word in C++.
void Command_DMR::register_(ApplicationFacade& facade) {
    // Notification name, command class, subsystem; a factory joins a row when its command is built.
    static const RegistrationTable::CommandRow commands[] = {
        {"PetBookCommand", "CmdPetBook", 14, platform::mvc::Command::factory<command::map::CmdPetBook>()},
        {"PetListCommand", "CmdPetList", 14, platform::mvc::Command::factory<command::map::CmdPetList>()},
        {"GoalsListCommand", "CmdGoalsList", 15,
         platform::mvc::Command::factory<command::goals::CmdGoalsList>()},
        {"LeftUserfaceCommand", "CmdLeftUserFace", 8,
         platform::mvc::Command::factory<command::userface::CmdLeftUserFace>()},
        {"MarketCommand", "CmdMarket", 11, platform::mvc::Command::factory<command::market::CmdMarket>()},
        {"MarketSelectCommand", "CmdMarketSelect", 11,
         platform::mvc::Command::factory<command::market::CmdMarketSelect>()},
        {"LvlupCommand", "LvlupCommand", 8,
         platform::mvc::Command::factory<command::userface::LvlupCommand>()},
        {"FightSelectDragonCommand", "CmdFightConfigTeam", 13,
         platform::mvc::Command::factory<command::fight::CmdFightConfigTeam>()},
        {"ArenasDetailCommand", "CmdArenasDetail", 13,
         platform::mvc::Command::factory<command::fight::CmdArenasDetail>()},
        {"ArenasSceneCommand", "CmdArenasScene", 13,
         platform::mvc::Command::factory<command::fight::CmdArenasScene>()},
        {"FightSceneCommand", "CmdFightScene", 12,
         platform::mvc::Command::factory<command::fight::CmdFightScene>()},
        {"FightTypeCommand", "CmdFightType", 13,
         platform::mvc::Command::factory<command::fight::CmdFightType>()},
    };
    // AppConfig::SvrFlag is read here, when registration runs, so it must already hold its final
    // value: setting it to SvrLocal later does not add the debug command, and changing it away
    // does not take the command back. That command goes to the facade directly under its class's
    // own NAME constant, so it has no table row and no subsystem number.
    RegistrationTable::registerCommands(facade, commands);
    // The development path into a battle exists only against the development server.
    if (AppConfig::SvrFlag == AppConfig::SvrLocal)
        facade.registerCommand(command::fight::CmdDebugFight::NAME,
                               platform::mvc::Command::factory<command::fight::CmdDebugFight>());
}

}  // namespace me::controller::register_
