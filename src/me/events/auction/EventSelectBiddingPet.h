#pragma once
// What the pet-egg picker hands its opener.

namespace me::events::auction {

struct EventSelectBiddingPet {
    static constexpr const char* ok_btn = "ok_btn";
    static constexpr const char* close_click = "close_click";
};

}  // namespace me::events::auction
