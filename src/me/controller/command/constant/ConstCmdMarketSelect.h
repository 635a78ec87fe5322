#pragma once
// The market's run choice: its notification and types; the mediator handles callback, show and
// hide under the same names.

namespace me::controller::command::constant {

struct ConstCmdMarketSelect {
    static constexpr const char* MarketSelectCommand = "MarketSelectCommand";
    static constexpr const char* MarketSelectCommand_callback = "MarketSelectCommand_callback";
    static constexpr const char* MarketSelectCommand_show = "MarketSelectCommand_show";
    static constexpr const char* MarketSelectCommand_hide = "MarketSelectCommand_hide";
    static constexpr const char* MarketSelectCommand_close = "MarketSelectCommand_close";
    static constexpr const char* MarketSelectCommand_food = "MarketSelectCommand_food";
    static constexpr const char* MarketSelectCommand_money = "MarketSelectCommand_money";
    // The start of a run was refused or failed: the choice takes taps again.
    static constexpr const char* MarketSelectCommand_failed = "MarketSelectCommand_failed";
};

}  // namespace me::controller::command::constant
