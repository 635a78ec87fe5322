/*
 * Fixes the strings that CmdSuperKingFightMain compares with a note's type, and the name under
 * which other commands reach it. CmdSuperKingFightRule, for one, sends the name with the show type
 * to bring the screen back.
 */
#pragma once
// The super king main screen's notification and its types.

namespace me::controller::command::kingFight::superking {

struct ConstCmdSuperKingFightMain {
    static constexpr const char* SuperKingFightMainCommand = "SuperKingFightMainCommand";
    static constexpr const char* SuperKingFightMainCommand_show = "SuperKingFightMainCommand_show";
    static constexpr const char* SuperKingFightMainCommand_hide = "SuperKingFightMainCommand_hide";
    // The command sends this to itself when it leaves for the rules or for a day's bracket.
    static constexpr const char* SuperKingFightMainCommand_close = "SuperKingFightMainCommand_close";
    static constexpr const char* SuperKingFightMainCommand_requestMainInfo =
        "SuperKingFightMainCommand_requestMainInfo";
    // Used first as the type of the reply's notification, then as the name under which the command
    // passes the reply on.
    static constexpr const char* SuperKingFightMainCommand_requestMainInfo_CallBack =
        "SuperKingFightMainCommand_requestMainInfo_CallBack";
    static constexpr const char* SuperKingFightMainCommand_KingRecord =
        "SuperKingFightMainCommand_KingRecord";
    static constexpr const char* SuperKingFightMainCommand_currentSuperKing_queryFightResult =
        "SuperKingFightMainCommand_currentSuperKing_queryFightResult";
    static constexpr const char* SuperKingFightMainCommand_rule = "SuperKingFightMainCommand_rule";
    static constexpr const char* SuperKingFightMainCommand_QueryOtherKingFightResult =
        "SuperKingFightMainCommand_QueryOtherKingFightResult";
};

}  // namespace me::controller::command::kingFight::superking
