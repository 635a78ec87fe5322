/*
 * Holds the notification name and the request types of the slot unlock panel as constant texts
 * without any state.
 */
#pragma once
// The slot unlock panel's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdInteractUnlockFightTeam {
    static constexpr const char* InteractUnlockFightTeamCommand = "InteractUnlockFightTeamCommand";
    static constexpr const char* InteractUnlockFightTeamCommand_show = "InteractUnlockFightTeamCommand_show";
    static constexpr const char* InteractUnlockFightTeamCommand_hide = "InteractUnlockFightTeamCommand_hide";
    static constexpr const char* InteractUnlockFightTeamCommand_close =
        "InteractUnlockFightTeamCommand_close";
    // This type and the callBack type below differ just in their ending, so a prefix comparison
    // would confuse the request with its answer.
    static constexpr const char* InteractUnlockFightTeamCommand_unlock =
        "InteractUnlockFightTeamCommand_unlock";
    static constexpr const char* InteractUnlockFightTeamCommand_unlock_callBack =
        "InteractUnlockFightTeamCommand_unlock_callBack";
};

}  // namespace me::controller::command::slipFight
