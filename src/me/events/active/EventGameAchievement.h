#pragma once
// The achievement list's callback names.

namespace me::events::active {

struct EventGameAchievement {
    static constexpr const char* close = "close";
    static constexpr const char* reward_btn = "reward_btn";
};

}  // namespace me::events::active
