#pragma once
// What a skill does to hit points; the numbers of the skill table's attackType.

#include <cstdint>

namespace me::module::fight {

struct SkillAttackType {
    static constexpr std::int32_t Damage = 1;
    static constexpr std::int32_t TreatmentByAttack = 2;
    static constexpr std::int32_t TreatmentByHp = 3;
    static constexpr std::int32_t Resurrection = 4;
};

}  // namespace me::module::fight
