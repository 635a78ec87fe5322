#pragma once
// What the auction rules report to their mediator.

namespace me::events::auction {

struct EventAuctionRule {
    static constexpr const char* close_click = "close_click";
};

}  // namespace me::events::auction
