/*
 * Fixes the strings for the kings list, which serves both kinds of king through one notification
 * name. The type alone tells an ordinary request from a super king one.
 */
#pragma once
// The kings list's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightRecord {
    static constexpr const char* KingFightCommand_Record = "KingFightCommand_Record";
    static constexpr const char* RecordKingFightCommand_show = "RecordKingFightCommand_show";
    // CmdSuperKingFightMain sends this with the first element of its own body, not with the list
    // around it. The value begins with that of the plain show type, so compare full strings.
    static constexpr const char* RecordKingFightCommand_showSuperKingFightRecord =
        "RecordKingFightCommand_showSuperKingFightRecord";
    static constexpr const char* RecordKingFightCommand_hide = "RecordKingFightCommand_hide";
    static constexpr const char* RecordKingFightCommand_requestKingRecord =
        "RecordKingFightCommand_requestKingRecord";
    static constexpr const char* RecordKingFightCommand_requestSuperKingRecord =
        "RecordKingFightCommand_requestSuperKingRecord";
    static constexpr const char* RecordKingFightCommand_callback = "RecordKingFightCommand_callback";
    static constexpr const char* RecordKingFightCommand_requestSuperKingRecord_callBack =
        "RecordKingFightCommand_requestSuperKingRecord_callBack";
};

}  // namespace me::controller::command::kingFight
