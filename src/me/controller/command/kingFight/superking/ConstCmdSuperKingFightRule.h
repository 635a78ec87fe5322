#pragma once
// The super king rules popup's notification and its types.

namespace me::controller::command::kingFight::superking {

struct ConstCmdSuperKingFightRule {
    static constexpr const char* SuperKingFightRuleCommand = "SuperKingFightRuleCommand";
    static constexpr const char* SuperKingFightRuleCommand_show = "SuperKingFightRuleCommand_show";
    static constexpr const char* SuperKingFightRuleCommand_hide = "SuperKingFightRuleCommand_hide";
};

}  // namespace me::controller::command::kingFight::superking
