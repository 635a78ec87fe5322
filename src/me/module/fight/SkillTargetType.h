#pragma once
// Which side a skill aims at; the numbers of the skill table's targetType.

#include <cstdint>

namespace me::module::fight {

struct SkillTargetType {
    static constexpr std::int32_t Enemy = 1;
    static constexpr std::int32_t Our = 2;
};

}  // namespace me::module::fight
