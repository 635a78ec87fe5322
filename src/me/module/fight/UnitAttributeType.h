#pragma once
// A unit attribute as the buff and skill actions name it by number.

#include <cstdint>

namespace me::module::fight {

struct UnitAttributeType {
    static constexpr std::int32_t HP = 1;
    static constexpr std::int32_t Attack = 2;
    static constexpr std::int32_t Defense = 3;
    static constexpr std::int32_t Speed = 4;
    static constexpr std::int32_t Ritical = 5;
    static constexpr std::int32_t Tough = 6;
    static constexpr std::int32_t Evade = 7;
    static constexpr std::int32_t Hit = 8;
};

}  // namespace me::module::fight
