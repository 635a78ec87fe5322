/*
 * Fixes the strings for the results list: one notification name, with types for opening it, for
 * querying and for the answers to those queries.
 */
#pragma once
// The results list's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightResult {
    static constexpr const char* KingFightCommand_QueryFightResult = "KingFightCommand_QueryFightResult";
    static constexpr const char* ResultKingFightCommand_show = "ResultKingFightCommand_show";
    // Unlike its neighbours this value has no ResultKingFightCommand_ prefix.
    // CmdSuperKingFightMain sends it with the superKingFightWatch reply in a one-element list.
    static constexpr const char* ShowSuperKingFightResult = "ShowSuperKingFightResult";
    static constexpr const char* ResultKingFightCommand_hide = "ResultKingFightCommand_hide";
    static constexpr const char* ResultKingFightCommand_queryByIndex = "ResultKingFightCommand_queryByIndex";
    // Each callback value here extends its request's value, so a prefix test would confuse the
    // two.
    static constexpr const char* ResultKingFightCommand_queryByIndex_callback =
        "ResultKingFightCommand_queryByIndex_callback";
    static constexpr const char* ResultKingFightCommand_queryTheEndResultLogics =
        "ResultKingFightCommand_queryTheEndResultLogics";
    static constexpr const char* ResultKingFightCommand_queryTheEndResultLogicsCallBack =
        "ResultKingFightCommand_queryTheEndResultLogicsCallBack";
    static constexpr const char* ResultKingFightCommand_watch = "ResultKingFightCommand_watch";
};

}  // namespace me::controller::command::kingFight
