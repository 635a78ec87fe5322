/*
 * Registers four proxies, for user, tooltip, build and system message, and then the commands for
 * application start, the scene, the main interface panels, building, farming, breeding, shop and
 * payment. Proxy rows fetch existing singletons through lambdas, and command rows carry a factory
 * for their class. Each table goes to RegistrationTable in its own call, proxies first.
 */
#include "me/controller/register/Command_PLUV.h"

#include "me/ApplicationFacade.h"
#include "me/controller/command/AppInitCommand.h"
#include "me/controller/command/build/CmdBuildLvup.h"
#include "me/controller/command/expand/CmdExpandMap.h"
#include "me/controller/command/expand/CmdExpansionResults.h"
#include "me/controller/command/farm/FarmPlantCommand.h"
#include "me/controller/command/mall/CmdShop.h"
#include "me/controller/command/map/CmdChangeHeadIcon.h"
#include "me/controller/command/map/CmdChangeUserName.h"
#include "me/controller/command/map/CmdPetEvolveMap.h"
#include "me/controller/command/map/CmdPetFeedMap.h"
#include "me/controller/command/map/DragonBreedCommand.h"
#include "me/controller/command/map/EggCompleteCommand.h"
#include "me/controller/command/message/CmdLoginBonus.h"
#include "me/controller/command/pack/CmdPackMap.h"
#include "me/controller/command/pay/PayCommand.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/controller/command/userface/CmdBuildOpeFace.h"
#include "me/controller/command/userface/CmdLeftDownFace.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/controller/command/userface/CmdShowAnygetItem.h"
#include "me/controller/command/userface/CmdTopRightFace.h"
#include "me/controller/command/userface/UserHeadInfoCommand.h"
#include "me/controller/register/RegistrationTable.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/TooltipProxy.h"
#include "me/model/proxy/UserProxy.h"

namespace me::controller::register_ {

// Keep the two halves in this order: when the command table is built and registered, the proxy
// call has already returned. Both tables are local statics, so a second call reuses the same rows
// but performs both registrations again.
void Command_PLUV::register_(ApplicationFacade& facade) {
    // The string is the name the proxy is registered under, and the lambda supplies the object.
    // Since the lambda calls getInstance() only when it is run, listing a proxy here does not by
    // itself create it. The name is written by hand and is not taken from the class, so renaming a
    // proxy class leaves the string as it was.
    static const RegistrationTable::ProxyRow proxies[] = {
        {"UserProxy", [] { return RegistrationTable::unowned(model::proxy::UserProxy::getInstance()); }},
        {"TooltipProxy",
         [] { return RegistrationTable::unowned(model::proxy::TooltipProxy::getInstance()); }},
        {"BuildProxy", [] { return RegistrationTable::unowned(model::proxy::BuildProxy::getInstance()); }},
        {"SysMessageProxy",
         [] { return RegistrationTable::unowned(model::proxy::SysMessageProxy::getInstance()); }},
    };
    // UserProxy heads the table and SysMessageProxy ends it; a further proxy needs its header
    // included above and a row here, with its singleton passed through unowned like the rest.
    RegistrationTable::registerProxies(facade, proxies);
    // Notification name, command class, subsystem; a factory joins a row when its command is built.
    static const RegistrationTable::CommandRow commands[] = {
        {"AppInitCommand", "AppInitCommand", 1, platform::mvc::Command::factory<command::AppInitCommand>()},
        {"UserHeadInfoCommand", "UserHeadInfoCommand", 8,
         platform::mvc::Command::factory<command::userface::UserHeadInfoCommand>()},
        {"CmdChangeUserName", "CmdChangeUserName", 25,
         platform::mvc::Command::factory<command::map::CmdChangeUserName>()},
        {"CmdChangeHeadIcon", "CmdChangeHeadIcon", 25,
         platform::mvc::Command::factory<command::map::CmdChangeHeadIcon>()},
        {"PlayerOperateCommand", "CmdPlayerOperateFace", 8,
         platform::mvc::Command::factory<command::userface::CmdPlayerOperateFace>()},
        {"UserFaceTopRightCommand", "CmdTopRightFace", 8,
         platform::mvc::Command::factory<command::userface::CmdTopRightFace>()},
        {"LeftDownUserFaceCommand", "CmdLeftDownFace", 8,
         platform::mvc::Command::factory<command::userface::CmdLeftDownFace>()},
        {"BuildOpeMenuCommand", "CmdBuildOpeFace", 8,
         platform::mvc::Command::factory<command::userface::CmdBuildOpeFace>()},
        {"SceneCommand", "SceneCommand", 6, platform::mvc::Command::factory<command::scene::SceneCommand>()},
        {"BuildLvupCommand", "CmdBuildLvup", 11,
         platform::mvc::Command::factory<command::build::CmdBuildLvup>()},
        {"FarmPlantCommand", "FarmPlantCommand", 11,
         platform::mvc::Command::factory<command::farm::FarmPlantCommand>()},
        {"ShopPanelCommand", "CmdShop", 21, platform::mvc::Command::factory<command::mall::CmdShop>()},
        {"EggCompleteCommand", "EggCompleteCommand", 9,
         platform::mvc::Command::factory<command::map::EggCompleteCommand>()},
        {"DragonFeedCommand", "CmdPetFeedMap", 10,
         platform::mvc::Command::factory<command::map::CmdPetFeedMap>()},
        {"DragonBreedCommand", "DragonBreedCommand", 9,
         platform::mvc::Command::factory<command::map::DragonBreedCommand>()},
        {"ConstCmdPetEvolve", "CmdPetEvolveMap", 10,
         platform::mvc::Command::factory<command::map::CmdPetEvolveMap>()},
        {"ConstCmdPack", "CmdPackMap", 11, platform::mvc::Command::factory<command::pack::CmdPackMap>()},
        {"ConstCmdExpand", "CmdExpandMap", 11,
         platform::mvc::Command::factory<command::expand::CmdExpandMap>()},
        {"ExpansionResultsCommand", "CmdExpansionResults", 11,
         platform::mvc::Command::factory<command::expand::CmdExpansionResults>()},
        {"LoginBonusCmd", "CmdLoginBonus", 25,
         platform::mvc::Command::factory<command::message::CmdLoginBonus>()},
        {"PayCommand", "PayCommand", 21, platform::mvc::Command::factory<command::pay::PayCommand>()},
        {"CmdShowanyGetItem", "CmdShowAnygetItem", 8,
         platform::mvc::Command::factory<command::userface::CmdShowAnygetItem>()},
    };
    // All 22 rows have a factory. Several notification names differ from their class:
    // DragonFeedCommand runs CmdPetFeedMap, ConstCmdPack runs CmdPackMap, and CmdShowanyGetItem
    // differs from CmdShowAnygetItem only in its capitals. Copy the string from the row when
    // sending, not the class name. PayCommand here and PayMoneyCommand in Command_HURN are two
    // separate commands that share subsystem number 21.
    RegistrationTable::registerCommands(facade, commands);
}

}  // namespace me::controller::register_
