#pragma once
// What the kings list reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightRecord {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* request_btn = "request_btn";
    static constexpr const char* requestSuperKingRecord_btn = "requestSuperKingRecord_btn";
};

}  // namespace me::events::kingFight
