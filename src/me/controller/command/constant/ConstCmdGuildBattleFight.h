/*
 * Provides the base name and its types as compile-time strings that share one prefix.
 */
#pragma once
// The town duel list's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildBattleFight {
    static constexpr const char* GuildBattleFightCommand = "GuildBattleFightCommand";
    static constexpr const char* GuildBattleFightCommand_show = "GuildBattleFightCommand_show";
    static constexpr const char* GuildBattleFightCommand_hide = "GuildBattleFightCommand_hide";
    // Written callback with a small b, while the GuildBattleCommand and GuildBattleSceneCommand
    // types end in callBack; the case has to be kept.
    static constexpr const char* GuildBattleFightCommand_callback = "GuildBattleFightCommand_callback";
    static constexpr const char* GuildBattleFightCommand_look = "GuildBattleFightCommand_look";
};

}  // namespace me::controller::command::constant
