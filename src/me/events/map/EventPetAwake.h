#pragma once
// The awakening panel's callback names.

namespace me::events::map {

struct EventPetAwake {
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* awakeBtn = "awakeBtn";
    static constexpr const char* helpBtn = "helpBtn";
};

}  // namespace me::events::map
