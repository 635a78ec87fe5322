#pragma once
// The alchemist level-up popup's notification and its type.

namespace me::controller::command::constant {

struct ConstCmdDanyaoLeveup {
    static constexpr const char* ConstDanyaoLeveup = "ConstDanyaoLeveup";
    static constexpr const char* ConstDanyaoLeveup_hide = "ConstDanyaoLeveup_hide";
};

}  // namespace me::controller::command::constant
