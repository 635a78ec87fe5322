#pragma once
// What the official auction screen reports to its mediator.

namespace me::events::auction {

struct EventOfficialAuction {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* bidding_btn = "bidding_btn";
    static constexpr const char* requestMain = "requestMain";
    static constexpr const char* pay_btn = "pay_btn";
    static constexpr const char* rule_btn = "rule_btn";
};

}  // namespace me::events::auction
