#pragma once
// What the king team configuration reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightConfig {
    static constexpr const char* ok_btn = "ok_btn";
    static constexpr const char* showPetList_btn = "showPetList_btn";
};

}  // namespace me::events::kingFight
