#pragma once
// The holy-tree rules popup's notification and its types; each value is its constant's name.

namespace me::controller::command::shengshu {

struct ConstCmdHollyTreeRule {
    static constexpr const char* HollyTreeRuleCommand = "HollyTreeRuleCommand";
    static constexpr const char* HollyTreeRuleCommand_show = "HollyTreeRuleCommand_show";
    static constexpr const char* HollyTreeRuleCommand_hide = "HollyTreeRuleCommand_hide";
};

}  // namespace me::controller::command::shengshu
