#pragma once
// What the bracket reports to its mediator.

namespace me::events::kingFight {

struct EventGraphicalKingFightResult {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* watch_btn = "watch_btn";
};

}  // namespace me::events::kingFight
