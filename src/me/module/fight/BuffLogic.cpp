#include "me/module/fight/BuffLogic.h"

#include <cmath>

#include "me/module/fight/BuffActType.h"
#include "me/module/fight/BuffManager.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/Unit.h"

namespace me::module::fight {

void BuffLogic::beforeRound() {
    mathBuffCount();
    handlerPoison();
}

void BuffLogic::afterRound() {
    handlerBackToTheHp();
}

void BuffLogic::mathBuffCount() {
    // A removal may refuse the next (a frozen unit keeps its good buffs): one at a time, in order.
    // Walked in place: a removal takes out only its own entry, and the next one moves into its slot.
    auto& entries = data_.buffDic.entries();
    for (std::size_t i = 0; i < entries.size();) {
        const std::int32_t id = entries[i].first;
        BuffData& b = entries[i].second;
        ++i;
        if (!b.config || b.config->keepCount <= 0) continue;  // lasts to the battle's end
        // A buff whose removal was refused (a good buff on a frozen unit) stays at 0 and is
        // removed at the next round start that allows it, instead of counting on below 0.
        if (b.keepCount > 0) --b.keepCount;
        if (b.keepCount != 0) continue;
        if (!BuffManager::instance().removeBuff(data_, id)) continue;
        --i;
        if (!GameGlobal::SkipFight && unit_ && unit_->view()) unit_->view()->removeBuffShow(id);
    }
}

void BuffLogic::handlerPoison() {
    for (const auto& [id, b] : data_.buffDic.entries()) {
        if (data_.isDead()) return;
        if (!b.config || b.config->actType.code() != BuffActType::Poison) continue;
        const std::int32_t base =
            MathUtils::toInt(std::floor(data_.hpMax * MathUtils::perRatio(b.config->actType.intArg(0))));
        const std::int32_t damage = BuffManager::instance().handlerDamageByBuff(data_, base);
        data_.addHp(-std::int64_t{damage});
        if (!GameGlobal::SkipFight && unit_ && unit_->view())
            unit_->view()->handlerDamageToAct(damage, false, false, nullptr);
    }
}

void BuffLogic::handlerBackToTheHp() {
    for (const auto& [id, b] : data_.buffDic.entries()) {
        if (data_.isDead()) return;
        if (!b.config || b.config->actType.code() != BuffActType::BackToTheHp) continue;
        const std::int32_t heal =
            BuffManager::instance().handlerDamageByBuff(data_, b.config->actType.intArg(0), true);
        data_.addHp(heal);
        if (!GameGlobal::SkipFight && unit_ && unit_->view())
            unit_->view()->handlerDamageToAct(heal, true, false, nullptr);
    }
}

std::int32_t BuffLogic::sum(std::int32_t actType, Pct pct, double base) const {
    // Most walks find no buff of the action: looking is kept apart from adding (and drawing).
    const auto& entries = data_.buffDic.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& config = entries[i].second.config;
        if (config && config->actType.code() == actType) return sumFrom(i, actType, pct, base);
    }
    return 0;
}

std::int32_t BuffLogic::sumFrom(std::size_t first, std::int32_t actType, Pct pct, double base) const {
    const auto& entries = data_.buffDic.entries();
    std::int32_t total = 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        const BuffData& b = entries[i].second;
        if (!b.config || b.config->actType.code() != actType) continue;
        const auto& a = b.config->actType;
        const std::int32_t p = pct == Pct::RangeOrFirst && a.args.size() >= 2
                                   ? MathUtils::instance().randomRangeCeil(a.intArg(0), a.intArg(1))
                                   : a.intArg(0);
        total = MathUtils::toInt(total + MathUtils::perRatio(p) * base);
    }
    return total;
}

}  // namespace me::module::fight
