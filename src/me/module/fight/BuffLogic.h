#pragma once
// A unit's buff logic: the round-start count-down and poison, the round-end regeneration, and the
// sums over the unit's buffs, walked in landing order.

#include <cstdint>
#include <vector>

#include "me/module/fight/BuffActType.h"
#include "me/module/fight/UnitData.h"

namespace me::module::fight {

class Unit;

class BuffLogic {
  public:
    BuffLogic(UnitData& data, Unit* unit) : data_(data), unit_(unit) {}

    // Count-down, then poison. A dead unit takes no poison.
    void beforeRound();
    // Regeneration; it never lifts a dead unit.
    void afterRound();

    // Asked at every hit, most often of a unit without buffs: that case is answered here.
    std::int32_t getAddDamage(std::int32_t amount) const {
        return none() ? 0 : sum(BuffActType::AddDamage, Pct::First, amount);
    }
    std::int32_t getLessTreatment(std::int32_t amount) const {
        return none() ? 0 : sum(BuffActType::LessTreatment, Pct::First, amount);
    }
    std::int32_t getDamageTreatementNum() const {
        return none() ? 0
                      : sum(BuffActType::DamageTreatment, Pct::First,
                            static_cast<double>(data_.hpMax) - data_.hp());
    }
    std::int32_t getCounterattackDamage(std::int32_t damage) const {
        return none() ? 0 : sum(BuffActType::Counterattack, Pct::RangeOrFirst, damage);
    }
    std::int32_t getAddImmunePro(std::int32_t chance) const {
        return none() ? 0 : sum(BuffActType::AddImmunePro, Pct::RangeOrFirst, chance);
    }
    std::int32_t getSaAttNum(std::int32_t attack) const {
        return none() ? 0 : sum(BuffActType::SaAttackUp, Pct::RangeOrFirst, attack);
    }

    void dispose() { unit_ = nullptr; }

  private:
    enum class Pct { First, RangeOrFirst };
    // Σ (pct / 100) × base over the buffs of one action, truncated after each addition.
    std::int32_t sum(std::int32_t actType, Pct pct, double base) const;
    // The sum from the first buff of the action on (kept out of line: the look stays light).
    [[gnu::noinline]] std::int32_t sumFrom(std::size_t first, std::int32_t actType, Pct pct,
                                           double base) const;
    bool none() const { return data_.buffDic.length() == 0; }
    void mathBuffCount();
    void handlerPoison();
    void handlerBackToTheHp();

    UnitData& data_;
    Unit* unit_;
};

}  // namespace me::module::fight
