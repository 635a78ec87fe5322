#pragma once
// How many units a skill hits; the code of the skill table's attackWay action.

#include <cstdint>

namespace me::module::fight {

struct SkillAttackWayType {
    static constexpr std::int32_t One = 1;
    static constexpr std::int32_t All = 2;
};

}  // namespace me::module::fight
