/*
 * Holds the strings by which other screens reach the tournament's main screen. The name has the
 * form KingFightCommand_Main, while the types put the word first, as in MainKingFightCommand_show,
 * so a name and a type are not interchangeable.
 */
#pragma once
// The king tournament main screen's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightMain {
    static constexpr const char* KingFightCommand_Main = "KingFightCommand_Main";
    // CmdKingFightSign sends this with an empty list once its own screen is hidden, which brings
    // the player back to the main screen.
    static constexpr const char* MainKingFightCommand_show = "MainKingFightCommand_show";
    static constexpr const char* MainKingFightCommand_hide = "MainKingFightCommand_hide";
    static constexpr const char* MainKingFightCommand_close = "MainKingFightCommand_close";
    static constexpr const char* MainKingFightCommand_request = "MainKingFightCommand_request";
    // The value begins with the whole of the request type's value, so the two must be compared as
    // full strings, not by prefix.
    static constexpr const char* MainKingFightCommand_requestCallBack =
        "MainKingFightCommand_requestCallBack";
    static constexpr const char* MainKingFightCommand_KingRecord = "MainKingFightCommand_KingRecord";
    static constexpr const char* MainKingFightCommand_sign = "MainKingFightCommand_sign";
    static constexpr const char* MainKingFightCommand_rule = "MainKingFightCommand_rule";
    static constexpr const char* MainKingFightCommand_currentKing_QueryFightResult =
        "MainKingFightCommand_currentKing_QueryFightResult";
    static constexpr const char* MainKingFightCommand_superKing_QueryFightResult =
        "MainKingFightCommand_superKing_QueryFightResult";
    static constexpr const char* MainKingFightCommand_QueryOtherKingFightResult =
        "MainKingFightCommand_QueryOtherKingFightResult";
    static constexpr const char* MainKingFightCommand_superKing_getRewards =
        "MainKingFightCommand_superKing_getRewards";
};

}  // namespace me::controller::command::kingFight
