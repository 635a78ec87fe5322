#pragma once
// What the king tournament rules popup reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightRule {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::kingFight
