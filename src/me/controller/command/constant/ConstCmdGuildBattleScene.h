/*
 * Provides the map's base name and its types as compile-time strings, kept apart from the entry
 * screen's by the word Scene in the prefix.
 */
#pragma once
// The guild battle map's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildBattleScene {
    static constexpr const char* GuildBattleSceneCommand = "GuildBattleSceneCommand";
    static constexpr const char* GuildBattleSceneCommand_show = "GuildBattleSceneCommand_show";
    static constexpr const char* GuildBattleSceneCommand_close = "GuildBattleSceneCommand_close";
    static constexpr const char* GuildBattleSceneCommand_hide = "GuildBattleSceneCommand_hide";
    static constexpr const char* GuildBattleSceneCommand_callBack = "GuildBattleSceneCommand_callBack";
    // Both the constant and the text read fightReults, so a literal with another spelling goes
    // unmatched.
    static constexpr const char* GuildBattleSceneCommand_fightReults = "GuildBattleSceneCommand_fightReults";
};

}  // namespace me::controller::command::constant
