/*
 * Names the notification that CmdSneakScene handles and the types its execute branches on. A type
 * missing from that chain of comparisons is silently ignored.
 */
#pragma once
// The sneak target list's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdSneakScene {
    static constexpr const char* SneakSceneCommand = "SneakSceneCommand";
    static constexpr const char* SneakSceneCommand_show = "SneakSceneCommand_show";
    static constexpr const char* SneakSceneCommand_hide = "SneakSceneCommand_hide";
    // The prefix differs from the neighbouring types, but execute treats this value exactly like
    // SneakSceneCommand_hide.
    static constexpr const char* SneakIntoOtherPlayerSceneCommand_close =
        "SneakIntoOtherPlayerSceneCommand_close";
    static constexpr const char* SneakSceneCommand_requestMainInfo = "SneakSceneCommand_requestMainInfo";
    // The callBack types are used twice: as the type of the notification sent when a reply
    // arrives, and then as the name under which execute passes it on.
    static constexpr const char* SneakSceneCommand_requestMainInfo_callBack =
        "SneakSceneCommand_requestMainInfo_callBack";
    static constexpr const char* SneakSceneCommand_refresh = "SneakSceneCommand_refresh";
    // Carries the new list as the first entry of its body, unlike the other two callBack types,
    // which are sent with an empty Value.
    static constexpr const char* SneakIntoOtherPlayerSceneCommand_refresh_callBack =
        "SneakIntoOtherPlayerSceneCommand_refresh_callBack";
    static constexpr const char* SneakSceneCommand_visit = "SneakSceneCommand_visit";
    static constexpr const char* SneakSceneCommand_fight = "SneakSceneCommand_fight";
    static constexpr const char* SneakSceneCommand_sneak = "SneakSceneCommand_sneak";
    static constexpr const char* SneakSceneCommand_configAttackTeam = "SneakSceneCommand_configAttackTeam";
    static constexpr const char* SneakSceneCommand_BuySneakCount = "SneakSceneCommand_BuySneakCount";
    static constexpr const char* SneakSceneCommand_BuySneakCount_callBack =
        "SneakSceneCommand_BuySneakCount_callBack";
};

}  // namespace me::controller::command::slipFight
