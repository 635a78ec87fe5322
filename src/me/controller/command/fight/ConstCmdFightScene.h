/*
 * Carries the strings that open, close and otherwise address the battle scene, among them the pair
 * with which FightTeamSave starts it.
 */
#pragma once
// The battle scene's notification and its types; each value is its constant's name.

namespace me::controller::command::fight {

struct ConstCmdFightScene {
    // The command's name; the types below begin with the same text.
    static constexpr const char* NAME = "FightSceneCommand";
    // FightTeamSave::saveExpansion sends NAME with this type once the expansion fight is accepted;
    // the body is an array whose single entry is the server's reply.
    static constexpr const char* FightSceneCommand_show = "FightSceneCommand_show";
    static constexpr const char* FightSceneCommand_hide = "FightSceneCommand_hide";
    static constexpr const char* FightSceneCommand_close = "FightSceneCommand_close";
    // The spelling Areanas is part of the value, so a literal written elsewhere has to repeat it
    // letter for letter.
    static constexpr const char* FightSceneCommand_AreanasResult = "FightSceneCommand_AreanasResult";
    static constexpr const char* FightSceneCommand_ExpansionResult = "FightSceneCommand_ExpansionResult";
    static constexpr const char* FightSceneCommand_RankResult = "FightSceneCommand_RankResult";
    static constexpr const char* FightSceneCommand_MatchResult = "FightSceneCommand_MatchResult";
    static constexpr const char* FightSceneCommand_SneakFight = "FightSceneCommand_SneakFight";
    static constexpr const char* FightSceneCommand_StealBeArrestResult =
        "FightSceneCommand_StealBeArrestResult";
    static constexpr const char* FightSceneCommand_SaintTreeResult = "FightSceneCommand_SaintTreeResult";
};

}  // namespace me::controller::command::fight
