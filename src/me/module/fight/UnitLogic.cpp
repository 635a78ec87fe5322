#include "me/module/fight/UnitLogic.h"

namespace me::module::fight {

void UnitLogic::beforeRound() {
    if (data_.skillDic.length() == 0) return;
    for (std::int32_t id : data_.skillDic.keys()) {
        SkillData* s = data_.skillDic.get(id);
        if (--s->cd <= 0) data_.skillDic.remove(id);
    }
}

}  // namespace me::module::fight
