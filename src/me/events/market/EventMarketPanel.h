#pragma once
// The callback names of the running market.

namespace me::events::market {

struct EventMarketPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* ok_btn = "ok_btn";
    static constexpr const char* take_btn = "take_btn";
    static constexpr const char* buy_btn = "buy_btn";
};

}  // namespace me::events::market
