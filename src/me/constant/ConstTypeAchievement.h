#pragma once
// The ids of the six achievements; each id also names the achievement's kind (its art and text).

#include <cstdint>

namespace me::constant {

struct ConstTypeAchievement {
    static constexpr std::int32_t Book = 1;
    static constexpr std::int32_t Breed = 2;
    static constexpr std::int32_t Feed = 3;
    static constexpr std::int32_t Fight = 4;
    static constexpr std::int32_t Gold = 5;
    static constexpr std::int32_t Plant = 6;
};

}  // namespace me::constant
