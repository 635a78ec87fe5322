/*
 * Names the homeland panel's callbacks as compile-time strings, with no state or behaviour.
 */
#pragma once
// The homeland panel's callback names.

namespace me::events::Home {

struct EventHome {
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* ChangeHomeNameBtn = "ChangeHomeNameBtn";
    static constexpr const char* HomeLevelShow = "HomeLevelShow";
    // Same text as EventHomeRank::HomeRank, so the string alone does not tell which panel sent it.
    static constexpr const char* HomeRank = "HomeRank";
    static constexpr const char* PetBtn = "PetBtn";
    static constexpr const char* BuildBtn = "BuildBtn";
};

}  // namespace me::events::Home
