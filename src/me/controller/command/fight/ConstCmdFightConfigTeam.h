/*
 * Supplies strings under the member names that TeamPanelCommand looks up through its parameter C.
 * The template finds them by name at compile time, so a member renamed here has to be renamed
 * there and in ConstCmdFightConfigTeam1 too.
 */
#pragma once
// The main team panel's notification and its types (the second panel's bear the same member names).

namespace me::controller::command::fight {

struct ConstCmdFightConfigTeam {
    static constexpr const char* FightSelectDragonCommand = "FightSelectDragonCommand";
    static constexpr const char* FightSelectDragonCommand_show = "FightSelectDragonCommand_show";
    static constexpr const char* FightSelectDragonCommand_hide = "FightSelectDragonCommand_hide";
    static constexpr const char* FightSelectDragonCommand_close = "FightSelectDragonCommand_close";
    // TeamPanelCommand treats cancel exactly like close: both only send the command its hide type,
    // and no save is run.
    static constexpr const char* FightSelectDragonCommand_cancel = "FightSelectDragonCommand_cancel";
    static constexpr const char* FightSelectDragonCommand_ok = "FightSelectDragonCommand_ok";
    static constexpr const char* FightSelectDragonCommand_showPetList =
        "FightSelectDragonCommand_showPetList";
    static constexpr const char* FightSelectDragonCommand_changeTeam_callBack =
        "FightSelectDragonCommand_changeTeam_callBack";
    static constexpr const char* FightSelectDragonCommand_petChanged_CallBack =
        "FightSelectDragonCommand_petChanged_CallBack";
};

}  // namespace me::controller::command::fight
