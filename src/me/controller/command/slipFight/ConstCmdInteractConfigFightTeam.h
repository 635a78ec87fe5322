/*
 * Gives the senders and receivers of the sneak team panel's notification one spelling of its name
 * and types. The values are compared as text, so each must stay distinct.
 */
#pragma once
// The sneak team panel's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdInteractConfigFightTeam {
    // The notification name; the constants below are types that travel with it. CmdSneakScene.cpp
    // writes this name and the show type as literals, so a change here must be made there too.
    static constexpr const char* InteractConfigFightTeamCommand = "InteractConfigFightTeamCommand";
    static constexpr const char* InteractConfigFightTeamCommand_show = "InteractConfigFightTeamCommand_show";
    static constexpr const char* InteractConfigFightTeamCommand_hide = "InteractConfigFightTeamCommand_hide";
    static constexpr const char* InteractConfigFightTeamCommand_close =
        "InteractConfigFightTeamCommand_close";
    static constexpr const char* InteractConfigFightTeamCommand_unlock =
        "InteractConfigFightTeamCommand_unlock";
    static constexpr const char* InteractConfigFightTeamCommand_showPetList =
        "InteractConfigFightTeamCommand_showPetList";
    static constexpr const char* InteractConfigFightTeamCommand_changeTeam_callBack =
        "InteractConfigFightTeamCommand_changeTeam_callBack";
    static constexpr const char* InteractConfigFightTeamCommand_unlock_callBack =
        "InteractConfigFightTeamCommand_unlock_callBack";
    static constexpr const char* InteractConfigFightTeamCommand_petChanged_CallBack =
        "InteractConfigFightTeamCommand_petChanged_CallBack";
};

}  // namespace me::controller::command::slipFight
