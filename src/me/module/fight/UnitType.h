#pragma once
// The side a unit fights on.

#include <cstdint>

namespace me::module::fight {

struct UnitType {
    static constexpr std::int32_t Hero = 1;     // positions 1-9
    static constexpr std::int32_t Monster = 2;  // positions 10-18
};

}  // namespace me::module::fight
