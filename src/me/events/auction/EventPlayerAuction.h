/*
 * Names the reports of the player auction screen, overlapping in text with those of
 * EventOfficialAuction.
 */
#pragma once
// What the player auction screen reports to its mediator.

namespace me::events::auction {

struct EventPlayerAuction {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* pay_btn = "pay_btn";
    static constexpr const char* rule_btn = "rule_btn";
    // This name and the next two have no counterpart in EventOfficialAuction; the other five match
    // its texts exactly.
    static constexpr const char* settingItem_btn = "settingItem_btn";
    static constexpr const char* bidRecord_btn = "bidRecord_btn";
    static constexpr const char* selfAuctionItem_btn = "selfAuctionItem_btn";
    static constexpr const char* requestMain = "requestMain";
    static constexpr const char* bidding_btn = "bidding_btn";
};

}  // namespace me::events::auction
