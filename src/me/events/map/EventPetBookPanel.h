#pragma once
// The pet-book panel's callback names.

namespace me::events::map {

struct EventPetBookPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* reward_btn = "reward_btn";
};

}  // namespace me::events::map
