/*
 * Ages the unit's skill entries in place; a cd of 2 is gone at the second call.
 */
#include "me/module/fight/UnitLogic.h"

namespace me::module::fight {

void UnitLogic::beforeRound() {
    data_.skillDic.removeIf([](SkillData& s) { return --s.cd <= 0; });
}

}  // namespace me::module::fight
