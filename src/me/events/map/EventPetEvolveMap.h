#pragma once
// The callback names of the evolution panel.

namespace me::events::map {

struct EventPetEvolveMap {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* evolve_btn = "advance_btn";
    static constexpr const char* notEnoughMoney = "notEnoughMoney";
};

}  // namespace me::events::map
