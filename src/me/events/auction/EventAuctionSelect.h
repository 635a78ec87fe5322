#pragma once
// What the auction choice screen reports to its mediator.

namespace me::events::auction {

struct EventAuctionSelect {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* official_click = "official_click";
    static constexpr const char* player_click = "player_click";
};

}  // namespace me::events::auction
