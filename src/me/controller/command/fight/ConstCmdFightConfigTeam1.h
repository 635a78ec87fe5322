/*
 * Repeats the member names of ConstCmdFightConfigTeam with different text, so one template can
 * serve both panels without their notifications mixing.
 */
#pragma once
// The second team panel's notification and its types, apart from the main panel's.

namespace me::controller::command::fight {

struct ConstCmdFightConfigTeam1 {
    // The 1 stands directly after Command, before any suffix: show is
    // "FightSelectDragonCommand1_show" here and "FightSelectDragonCommand_show" in the main set.
    // Without the 1 a note would go to the main panel. It also marks this panel as the asker in
    // the pet picker's body.
    static constexpr const char* FightSelectDragonCommand = "FightSelectDragonCommand1";
    static constexpr const char* FightSelectDragonCommand_show = "FightSelectDragonCommand1_show";
    static constexpr const char* FightSelectDragonCommand_hide = "FightSelectDragonCommand1_hide";
    static constexpr const char* FightSelectDragonCommand_close = "FightSelectDragonCommand1_close";
    static constexpr const char* FightSelectDragonCommand_cancel = "FightSelectDragonCommand1_cancel";
    static constexpr const char* FightSelectDragonCommand_ok = "FightSelectDragonCommand1_ok";
    static constexpr const char* FightSelectDragonCommand_showPetList =
        "FightSelectDragonCommand1_showPetList";
    static constexpr const char* FightSelectDragonCommand_changeTeam_callBack =
        "FightSelectDragonCommand1_changeTeam_callBack";
    static constexpr const char* FightSelectDragonCommand_petChanged_CallBack =
        "FightSelectDragonCommand1_petChanged_CallBack";
};

}  // namespace me::controller::command::fight
