#pragma once
// A unit's buff logic: the round-start count-down and poison, the round-end regeneration, and the
// sums over the unit's buffs, walked in landing order.

#include <cstdint>
#include <vector>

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

    std::int32_t getAddDamage(std::int32_t amount) const;
    std::int32_t getLessTreatment(std::int32_t amount) const;
    std::int32_t getDamageTreatementNum() const;
    std::int32_t getCounterattackDamage(std::int32_t damage) const;
    std::int32_t getAddImmunePro(std::int32_t chance) const;
    std::int32_t getSaAttNum(std::int32_t attack) const;

    void dispose() { unit_ = nullptr; }

  private:
    enum class Pct { First, RangeOrFirst };
    // Σ (pct / 100) × base over the buffs of one action, truncated after each addition.
    std::int32_t sum(std::int32_t actType, Pct pct, double base) const;
    void mathBuffCount();
    void handlerPoison();
    void handlerBackToTheHp();

    UnitData& data_;
    Unit* unit_;
    std::vector<std::int32_t> keys_;  // the count-down's walk, kept for its room
};

}  // namespace me::module::fight
