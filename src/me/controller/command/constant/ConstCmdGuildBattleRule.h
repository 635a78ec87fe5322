#pragma once
// The guild battle rules popup's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildBattleRule {
    static constexpr const char* GuildBattleRuleCommand = "GuildBattleRuleCommand";
    static constexpr const char* GuildBattleRuleCommand_show = "GuildBattleRuleCommand_show";
    static constexpr const char* GuildBattleRuleCommand_close = "GuildBattleRuleCommand_close";
    static constexpr const char* GuildBattleRuleCommand_hide = "GuildBattleRuleCommand_hide";
};

}  // namespace me::controller::command::constant
