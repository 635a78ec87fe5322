#pragma once
// The shelf numbers of the shop mall and the build mall: a catalog entry stands on the shelf whose
// number, in decimal, equals its shopFist. The numbers that name no shelf of the configuration stay
// clear of the configuration's other shelves (2 habitats, 6 islands, 7 honour, 8 stamina).

#include <cstdint>

namespace me::constant {

struct ConstMainTypeShop {
    static constexpr std::int32_t PetEgg = 1;
    static constexpr std::int32_t Build = 3;
    static constexpr std::int32_t Decro = 4;
    static constexpr std::int32_t Treasure = 5;
    static constexpr std::int32_t Pay = 9;
    static constexpr std::int32_t Hornor = 10;
    static constexpr std::int32_t RecharPay = 11;
    static constexpr std::int32_t ActivityItem = 12;
    static constexpr std::int32_t NewItem = 13;
    static constexpr std::int32_t DefaultLast = 14;
    static constexpr std::int32_t Habitat = 15;
};

}  // namespace me::constant
