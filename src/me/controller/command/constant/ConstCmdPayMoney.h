#pragma once
// The recharge panel's command and its request types; each string equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdPayMoney {
    static constexpr const char* PayMoneyCommand = "PayMoneyCommand";
    static constexpr const char* PayMoneyCommand_show = "PayMoneyCommand_show";
    static constexpr const char* PayMoneyCommand_hide = "PayMoneyCommand_hide";
    static constexpr const char* PayMoneyCommand_close = "PayMoneyCommand_close";
    static constexpr const char* PayMoneyCommand_ok = "PayMoneyCommand_ok";
};

}  // namespace me::controller::command::constant
