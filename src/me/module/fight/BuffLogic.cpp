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
    if (data_.buffDic.length() == 0) return;
    // A removal may refuse the next (a frozen unit keeps its good buffs): one at a time, in order.
    data_.buffDic.keysInto(keys_);
    for (std::int32_t id : keys_) {
        BuffData* b = data_.buffDic.get(id);
        if (!b || !b->config || b->config->keepCount <= 0) continue;  // lasts to the battle's end
        // A buff whose removal was refused (a good buff on a frozen unit) stays at 0 and is
        // removed at the next round start that allows it, instead of counting on below 0.
        if (b->keepCount > 0) --b->keepCount;
        if (b->keepCount != 0) continue;
        if (BuffManager::instance().removeBuff(data_, id) && !GameGlobal::SkipFight && unit_ && unit_->view())
            unit_->view()->removeBuffShow(id);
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
    std::int32_t total = 0;
    for (const auto& [id, b] : data_.buffDic.entries()) {
        if (!b.config || b.config->actType.code() != actType) continue;
        const auto& a = b.config->actType;
        const std::int32_t p = pct == Pct::RangeOrFirst && a.args.size() >= 2
                                   ? MathUtils::instance().randomRangeCeil(a.intArg(0), a.intArg(1))
                                   : a.intArg(0);
        total = MathUtils::toInt(total + MathUtils::perRatio(p) * base);
    }
    return total;
}

std::int32_t BuffLogic::getAddDamage(std::int32_t amount) const {
    return sum(BuffActType::AddDamage, Pct::First, amount);
}
std::int32_t BuffLogic::getLessTreatment(std::int32_t amount) const {
    return sum(BuffActType::LessTreatment, Pct::First, amount);
}
std::int32_t BuffLogic::getDamageTreatementNum() const {
    return sum(BuffActType::DamageTreatment, Pct::First, static_cast<double>(data_.hpMax) - data_.hp());
}
std::int32_t BuffLogic::getCounterattackDamage(std::int32_t damage) const {
    return sum(BuffActType::Counterattack, Pct::RangeOrFirst, damage);
}
std::int32_t BuffLogic::getAddImmunePro(std::int32_t chance) const {
    return sum(BuffActType::AddImmunePro, Pct::RangeOrFirst, chance);
}
std::int32_t BuffLogic::getSaAttNum(std::int32_t attack) const {
    return sum(BuffActType::SaAttackUp, Pct::RangeOrFirst, attack);
}

}  // namespace me::module::fight
