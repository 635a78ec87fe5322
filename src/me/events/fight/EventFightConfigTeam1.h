#pragma once
// What the second team panel reports to its mediator.

namespace me::events::fight {

struct EventFightConfigTeam1 {
    static constexpr const char* OK_btn = "OK_Btn";
    static constexpr const char* showPetList_btn = "showPetList_btn";
};

}  // namespace me::events::fight
