#include "me/module/fight/FightTeams.h"

#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"

namespace me::module::fight {

std::int32_t FightTeams::slotOf(std::int32_t posID) {
    if (posID >= 1 && posID <= 9) return posID - 1;
    if (posID >= 10 && posID <= 18) return posID - 10;
    return -1;
}

Unit* FightTeams::getUnitByPosID(std::int32_t posID) const {
    const std::int32_t slot = slotOf(posID);
    if (slot < 0) return nullptr;
    return (isPlayerSide(posID) ? myTeamList : enemyTeamList)[static_cast<std::size_t>(slot)];
}

bool FightTeams::hasLiving(std::int32_t unitType) const {
    for (const Unit* u : list(unitType))
        if (u && !u->data().isDead()) return true;
    return false;
}

}  // namespace me::module::fight
