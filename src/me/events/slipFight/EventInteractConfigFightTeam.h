#pragma once
// What the sneak team panel reports to its mediator.

namespace me::events::slipFight {

struct EventInteractConfigFightTeam {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* unlock_btn = "unlock_btn";
    static constexpr const char* selectPetList = "selectPetList";
};

}  // namespace me::events::slipFight
