#pragma once
// The ladder rules panel's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdRankRule {
    static constexpr const char* RankRuleCommand = "RankRuleCommand";
    static constexpr const char* RankRuleCommand_show = "RankRuleCommand_show";
    static constexpr const char* RankRuleCommand_hide = "RankRuleCommand_hide";
    static constexpr const char* RankRuleCommand_close = "RankRuleCommand_close";
};

}  // namespace me::controller::command::fight
