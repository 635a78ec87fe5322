#pragma once
// What the pet picker reports to its mediator.

namespace me::events::fight {

struct EventFightConfigPetList {
    static constexpr const char* OK_btn = "OK_Btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* feed_btn = "feed_btn";
};

}  // namespace me::events::fight
