#pragma once
// What the results list reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightResult {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* request_btn = "request_btn";
    static constexpr const char* watch_btn = "watch_btn";
    static constexpr const char* requestTheFinshedResult_btn = "requestTheFinshedResult_btn";
};

}  // namespace me::events::kingFight
