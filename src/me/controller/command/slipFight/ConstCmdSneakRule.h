#pragma once
// The sneak rules' notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdSneakRule {
    static constexpr const char* SneakRuleCommand = "SneakRuleCommand";
    static constexpr const char* SneakRuleCommand_show = "SneakRuleCommand_show";
    static constexpr const char* SneakRuleCommand_hide = "SneakRuleCommand_hide";
    static constexpr const char* SneakRuleCommand_close = "SneakRuleCommand_close";
};

}  // namespace me::controller::command::slipFight
