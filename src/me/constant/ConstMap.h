#pragma once
// Limits of the island map that the player's settings refer to.

namespace me::constant {

struct ConstMap {
    // The pets-per-habitat choice that shows every pet of a habitat (more than a habitat holds).
    static constexpr int HabitatMaxPetNum = 9;
};

}  // namespace me::constant
