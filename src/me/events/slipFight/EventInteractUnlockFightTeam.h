#pragma once
// What the slot unlock panel reports to its mediator.

namespace me::events::slipFight {

struct EventInteractUnlockFightTeam {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* unlock_btn = "unlock_btn";
};

}  // namespace me::events::slipFight
