#pragma once
// The running market: its notification and types; the mediator handles callback, show, hide, the
// bare hire notification (a refill) and the refusals under the same names.

namespace me::controller::command::constant {

struct ConstCmdMarket {
    static constexpr const char* MarketCommand = "MarketCommand";
    static constexpr const char* MarketCommand_callback = "MarketCommand_callback";
    static constexpr const char* MarketCommand_show = "MarketCommand_show";
    static constexpr const char* MarketCommand_hide = "MarketCommand_hide";
    static constexpr const char* MarketCommand_close = "MarketCommand_close";
    static constexpr const char* MarketCommand_ok = "MarketCommand_ok";
    static constexpr const char* MarketCommand_take = "MarketCommand_take";
    static constexpr const char* MarketCommand_buy = "MarketCommand_buy";
    // A hire or a collection that did not go through: the panel takes taps again.
    static constexpr const char* MarketCommand_buy_failed = "MarketCommand_buy_failed";
    static constexpr const char* MarketCommand_take_failed = "MarketCommand_take_failed";
};

}  // namespace me::controller::command::constant
