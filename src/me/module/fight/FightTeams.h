#pragma once
// The two sides of a battle, nine slots each in cell order; an empty slot holds none.

#include <array>
#include <cstddef>
#include <cstdint>

#include "me/module/fight/UnitType.h"

namespace me::module::fight {

class Unit;

class FightTeams {
  public:
    static constexpr std::int32_t PerTeamMaxNUM = 9, RowNum = 3, ColNum = 3;
    using List = std::array<Unit*, PerTeamMaxNUM>;

    List myTeamList{};
    List enemyTeamList{};

    // The list of the side of a unit kind (UnitType).
    List& list(std::int32_t unitType) { return unitType == UnitType::Hero ? myTeamList : enemyTeamList; }
    const List& list(std::int32_t unitType) const {
        return unitType == UnitType::Hero ? myTeamList : enemyTeamList;
    }
    // None for a position outside 1-18 or an empty cell. Inline: a replayed act looks up each of its
    // targets.
    Unit* getUnitByPosID(std::int32_t posID) const {
        const std::int32_t slot = slotOf(posID);
        if (slot < 0) return nullptr;
        return (isPlayerSide(posID) ? myTeamList : enemyTeamList)[static_cast<std::size_t>(slot)];
    }
    // The slot of a position within its side (-1 outside 1-18).
    static std::int32_t slotOf(std::int32_t posID) {
        if (posID >= 1 && posID <= 9) return posID - 1;
        if (posID >= 10 && posID <= 18) return posID - 10;
        return -1;
    }
    static bool isPlayerSide(std::int32_t posID) { return posID >= 1 && posID <= 9; }
    bool hasLiving(std::int32_t unitType) const;
    void clear() {
        myTeamList.fill(nullptr);
        enemyTeamList.fill(nullptr);
    }
};

}  // namespace me::module::fight
