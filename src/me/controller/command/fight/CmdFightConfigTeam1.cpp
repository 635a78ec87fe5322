/*
 * Saves the second team panel's team by mode, handing FightTeamSave the command and type that
 * close this panel.
 */
#include "me/controller/command/fight/CmdFightConfigTeam1.h"

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/FightTeamSave.h"

namespace me::controller::command::fight {

using C = ConstCmdFightConfigTeam1;

void CmdFightConfigTeam1::save(const platform::data::Value& body) {
    const auto team = FightTeamSave::teamOf(body[0]);
    // The body is [team, mode, fight flag], and the flag is read only for an expansion team. Any
    // other mode is logged and sends nothing, so the panel stays open.
    const std::string mode = body[1].toString();
    if (mode == me::constant::ConfigTeamType::NormalConfig)
        FightTeamSave::saveNormal(team, C::FightSelectDragonCommand, C::FightSelectDragonCommand_hide);
    else if (mode == me::constant::ConfigTeamType::ExpansionFight)
        FightTeamSave::saveExpansion(team, body[2].toBoolean(), C::FightSelectDragonCommand,
                                     C::FightSelectDragonCommand_hide);
    else
        App::log().debug(this, "no save in mode", mode);
}

}  // namespace me::controller::command::fight
