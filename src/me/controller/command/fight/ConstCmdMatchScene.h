/*
 * Sets the league screen's command name and its types apart from those of the other fight screens.
 */
#pragma once
// The league screen's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdMatchScene {
    static constexpr const char* MatchSceneCommand = "MatchSceneCommand";
    static constexpr const char* MatchSceneCommand_show = "MatchSceneCommand_show";
    static constexpr const char* MatchSceneCommand_hide = "MatchSceneCommand_hide";
    static constexpr const char* MatchSceneCommand_close = "MatchSceneCommand_close";
    static constexpr const char* MatchSceneCommand_gate = "MatchSceneCommand_gate";
    static constexpr const char* MatchSceneCommand_fight = "MatchSceneCommand_fight";
    // ConstCmdRankScene has a type with the same suffix, but its text begins with RankCommand, so
    // the two cannot stand in for each other.
    static constexpr const char* MatchSceneCommand_setfightdragon = "MatchSceneCommand_setfightdragon";
    static constexpr const char* MatchSceneCommand_visit = "MatchSceneCommand_visit";
};

}  // namespace me::controller::command::fight
