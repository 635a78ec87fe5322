#pragma once
// The callback names of the market's run choice.

namespace me::events::market {

struct EventMarketSelectPanel {
    static constexpr const char* food_btn = "food_btn";
    static constexpr const char* money_btn = "money_btn";
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::market
