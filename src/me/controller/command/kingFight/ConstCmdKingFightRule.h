#pragma once
// The king tournament rules popup's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdKingFightRule {
    static constexpr const char* KingFightCommand_Rule = "KingFightCommand_Rule";
    static constexpr const char* RuleKingFightCommand_show = "RuleKingFightCommand_show";
    static constexpr const char* RuleKingFightCommand_hide = "RuleKingFightCommand_hide";
};

}  // namespace me::controller::command::kingFight
