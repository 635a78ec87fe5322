/*
 * Looks through one side's slots for a unit not dead; empty cells are skipped, so an empty side
 * gives false.
 */
#include "me/module/fight/FightTeams.h"

#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"

namespace me::module::fight {

bool FightTeams::hasLiving(std::int32_t unitType) const {
    for (const Unit* u : list(unitType))
        if (u && !u->data().isDead()) return true;
    return false;
}

}  // namespace me::module::fight
