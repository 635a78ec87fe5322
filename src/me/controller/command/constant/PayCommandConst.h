#pragma once
// The payment command's notification and types: the shortfall prompts and the recharge gate.

namespace me::controller::command::constant {

struct PayCommandConst {
    static constexpr const char* PayCommand = "PayCommand";
    static constexpr const char* PayCommand_gold_not_enough = "PayCommand_gold_not_enough";
    static constexpr const char* PayCommand_cash_not_enough = "PayCommand_cash_not_enough";
    static constexpr const char* PayCommand_honor_not_enough = "PayCommand_honor_not_enough";
    static constexpr const char* PayCommand_food_not_enough = "PayCommand_food_not_enough";
    static constexpr const char* PayCommand_yuanbao_not_enough = "PayCommand_yuanbao_not_enough";
    static constexpr const char* PayCommand_callPay = "PayCommand_callPay";
    static constexpr const char* PayCommand_Account_not_enoughProperty =
        "PayCommand_Account_not_enoughProperty";
    // The recharge panel's command, until which a recharge stops at its log line.
    static constexpr const char* PayMoneyCommand = "PayMoneyCommand";
    static constexpr const char* PayMoneyCommand_show = "PayMoneyCommand_show";
};

}  // namespace me::controller::command::constant
