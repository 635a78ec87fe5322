#pragma once
// What the super king rules popup reports to its mediator.

namespace me::events::kingFight::superking {

struct EventSuperKingRule {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::kingFight::superking
