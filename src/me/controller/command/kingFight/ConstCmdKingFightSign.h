/*
 * Fixes the strings that CmdKingFightSign compares with a note's type to choose its step. The two
 * callback types and teamUpdate serve twice: as types under KingFightCommand_Sign, then as names
 * when the command passes the data on.
 */
#pragma once
// The sign-up screen's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightSign {
    static constexpr const char* KingFightCommand_Sign = "KingFightCommand_Sign";
    static constexpr const char* SignKingFightCommand_show = "SignKingFightCommand_show";
    static constexpr const char* SignKingFightCommand_hide = "SignKingFightCommand_hide";
    static constexpr const char* SignKingFightCommand_requestMainInfo =
        "SignKingFightCommand_requestMainInfo";
    // The spelling differs from the request's, which has "MainInfo", and from sign_callback's
    // lower case; comparison is exact.
    static constexpr const char* SignKingFightCommand_requestMain_CallBack =
        "SignKingFightCommand_requestMain_CallBack";
    static constexpr const char* SignKingFightCommand_sign = "SignKingFightCommand_sign";
    static constexpr const char* SignKingFightCommand_sign_callback = "SignKingFightCommand_sign_callback";
    static constexpr const char* SignKingFightCommand_config = "SignKingFightCommand_config";
    static constexpr const char* SignKingFightCommand_teamUpdate = "SignKingFightCommand_teamUpdate";
};

}  // namespace me::controller::command::kingFight
