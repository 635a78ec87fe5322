#pragma once
// What the bid dialog reports to the screen that opened it.

namespace me::events::auction {

struct EventBiddingAlert {
    static constexpr const char* buy_click = "buy_click";
    static constexpr const char* close_click = "close_click";
};

}  // namespace me::events::auction
