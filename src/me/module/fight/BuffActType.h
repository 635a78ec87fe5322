/*
 * Names the numbers that the buff code compares with a config's actType code to choose a buff's
 * effect.
 */
#pragma once
// The action codes of the buff table's actType.

#include <cstdint>

namespace me::module::fight {

// AttributePer, AttributeValue, the states and SputterAttack change the unit when a buff lands or
// goes; Poison and BackToTheHp act each round, and the summed actions are worked out when asked.
struct BuffActType {
    static constexpr std::int32_t AttributePer = 1;
    static constexpr std::int32_t AttributeValue = 2;
    static constexpr std::int32_t Immune = 3;
    static constexpr std::int32_t AvoidInjury = 4;
    static constexpr std::int32_t Chaos = 5;
    static constexpr std::int32_t FirstAttack = 6;
    static constexpr std::int32_t SputterAttack = 7;
    static constexpr std::int32_t Poison = 8;
    static constexpr std::int32_t BackToTheHp = 9;
    static constexpr std::int32_t AddDamage = 10;
    static constexpr std::int32_t LessTreatment = 11;
    static constexpr std::int32_t DamageTreatment = 12;
    static constexpr std::int32_t Counterattack = 13;
    static constexpr std::int32_t AddImmunePro = 14;
    static constexpr std::int32_t SaAttackUp = 15;
};

}  // namespace me::module::fight
