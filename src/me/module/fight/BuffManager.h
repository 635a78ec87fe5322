#pragma once
// Lands and removes buffs on a unit and applies or undoes their standing effect; turns a damage
// or heal amount into what the unit really takes.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/module/fight/UnitData.h"

namespace me::module::fight {

class BuffManager {
  public:
    static BuffManager& instance();

    // False when refused (a bad buff on an immune or frozen unit) or the buff is not configured.
    // A buff the unit has already only restarts its count.
    bool addBuff(UnitData& unit, std::int32_t buffId);
    // The same with the buff's row looked up already (none: not configured).
    bool addBuff(UnitData& unit, std::int32_t buffId,
                 const std::shared_ptr<const config::BuffConfig>& config);
    // False when the unit lacks the buff or it is good and the unit is frozen.
    bool removeBuff(UnitData& unit, std::int32_t buffId);
    // Every good (bad) buff present at the start, in landing order: its id when removed, else -1.
    std::vector<std::int32_t> removeAllGoodBuff(UnitData& unit);
    std::vector<std::int32_t> removeAllBadBuff(UnitData& unit);
    // amount + the unit's damage increase; with heal, amount − its heal reduction, never below 0.
    // A unit without buffs (most hits) takes the amount as it is, answered here.
    std::int32_t handlerDamageByBuff(const UnitData& unit, std::int32_t amount, bool heal = false) {
        if (unit.buffDic.length() == 0) return heal && amount < 0 ? 0 : amount;
        return byBuffs(unit, amount, heal);
    }

  private:
    std::int32_t byBuffs(const UnitData& unit, std::int32_t amount, bool heal);
    std::vector<std::int32_t> removeAllOfType(UnitData& unit, std::int32_t type);
    void handlerAddBuffEff(UnitData& unit, BuffData& buff);
    void handlerRemoveBuffEff(UnitData& unit, const BuffData& buff);
    // The counters, the splash amount and the two flags: +1 on landing, −1 on removal.
    static void handlerStateEff(UnitData& unit, const config::BuffConfig& config, std::int32_t sign);
};

}  // namespace me::module::fight
