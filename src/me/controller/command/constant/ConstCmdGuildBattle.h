/*
 * Gathers the screen's base name and its types as compile-time strings, each equal to its
 * constant's name. The types share the prefix GuildBattleCommand_, while the bidding, fight, rule
 * and scene structs use prefixes of their own.
 */
#pragma once
// The guild battle entry screen's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildBattle {
    static constexpr const char* GuildBattleCommand = "GuildBattleCommand";
    static constexpr const char* GuildBattleCommand_show = "GuildBattleCommand_show";
    static constexpr const char* GuildBattleCommand_close = "GuildBattleCommand_close";
    static constexpr const char* GuildBattleCommand_hide = "GuildBattleCommand_hide";
    static constexpr const char* GuildBattleCommand_callBack = "GuildBattleCommand_callBack";
    static constexpr const char* GuildBattleCommand_getRewards = "GuildBattleCommand_getRewards";
    static constexpr const char* GuildBattleCommand_openRewardBox = "GuildBattleCommand_openRewardBox";
    static constexpr const char* GuildBattleCommand_enterGuildBattleScene =
        "GuildBattleCommand_enterGuildBattleScene";
    static constexpr const char* GuildBattleCommand_configTeam = "GuildBattleCommand_configTeam";
    // Spelled quey in both the constant and the text; change the two together with any literal
    // copy, or the strings stop matching.
    static constexpr const char* GuildBattleCommand_queyGuildLastFightRecord =
        "GuildBattleCommand_queyGuildLastFightRecord";
    // Not the same string as GuildBattleBiddingCommand, which is a separate notification in
    // ConstCmdGuildBattleBidding; the Fight and Rule types differ from theirs likewise.
    static constexpr const char* GuildBattleCommand_Bidding = "GuildBattleCommand_Bidding";
    static constexpr const char* GuildBattleCommand_Fight = "GuildBattleCommand_Fight";
    static constexpr const char* GuildBattleCommand_Rule = "GuildBattleCommand_Rule";
};

}  // namespace me::controller::command::constant
