/*
 * Runs a fighter's turn. startAttack sets the lock and lets the kind act, autoAttack finds a skill
 * and a target and hands them to SkillManager, and attackOver closes the turn through
 * fightOverFunc. Each failure in autoAttack calls attackOver itself, since the battle goes on only
 * through that callback.
 */
#include "me/module/fight/Unit.h"

#include <algorithm>

#include "App.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/SkillManager.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::module::fight {

namespace {
constexpr const char* kReporter = "me.module.fight::Unit";
}

// Both logics are built from *data_, so the data must not be null and data_ must stay declared
// before them.
Unit::Unit(std::shared_ptr<UnitData> data, FightTeams& teams)
    : data_(std::move(data)), teams_(teams), unitLogic_(*data_), buffLogic_(*data_, this) {}

void Unit::beforeRound() {
    unitLogic_.beforeRound();
    buffLogic_.beforeRound();
}

void Unit::afterRound() {
    unitLogic_.afterRound();
    buffLogic_.afterRound();
}

void Unit::startAttack() {
    if (!data_->canControl()) {
        attackOver();
        return;
    }
    attackLock = true;
    handlerAttack();
}

// A skill that is cooling down is passed over but stays in the rotation. Suppose the list is 7, 5
// and 7 has been taken: if 5 is cooling down, the first pass clears the rest and the second starts
// again from 7, 5. If nothing is ready then either, the result is -1.
std::int32_t Unit::chooseAutoSkill() {
    // An empty rotation starts again from the priority list; refilled in place (no allocation).
    auto& r = rotation_;
    for (int pass = 0; pass < 2; ++pass) {
        if (r.empty()) r.assign(data_->autoSkills.begin(), data_->autoSkills.end());
        const auto it =
            std::find_if(r.begin(), r.end(), [&](std::int32_t s) { return !data_->skillDic.has(s); });
        if (it != r.end()) {
            const std::int32_t skill = *it;
            r.erase(it);
            return skill;
        }
        r.clear();
    }
    return -1;
}

Unit* Unit::autoGetTarget(std::int32_t targetType) {
    const auto& side =
        teams_.list(targetType == SkillTargetType::Our
                        ? data_->type
                        : (data_->type == UnitType::Hero ? UnitType::Monster : UnitType::Hero));
    // The living are packed to the front, so one draw below n finds a unit without hitting gaps or
    // the dead.
    FightTeams::List living{};
    std::int32_t n = 0;
    for (Unit* u : side)
        if (u && !u->data().isDead()) living[static_cast<std::size_t>(n++)] = u;
    if (n == 0) return nullptr;
    return living[static_cast<std::size_t>(MathUtils::instance().randomRange(0, n))];
}

void Unit::autoAttack() {
    const std::int32_t skill = chooseAutoSkill();
    data_->useSkillID = skill;
    std::shared_ptr<const config::SkillConfig> held;
    const auto& config = skill < 0 ? held : config::ConfigManager::skill.skillShare(skill, held);
    if (!config) {
        App::log().error(kReporter, "自动战斗 技能配置出错,战斗对象位置：", data_->posID);
        attackOver();
        return;
    }
    Unit* target = autoGetTarget(config->targetType);
    if (!target) {
        App::log().error(kReporter, "自动战斗 未找到攻击对象,战斗对象位置：", data_->posID);
        attackOver();
        return;
    }
    auto& skills = SkillManager::instance();
    if (!skills.checkUseSkill(*this, target, config.get())) {
        // A revival skill without a dead target, or a kind the rules don't handle: the turn ends
        // as the other failures do, instead of the battle standing still.
        App::log().error(kReporter, "自动战斗 技能无法使用,战斗对象位置：", data_->posID, "技能：", skill);
        attackOver();
        return;
    }
    skills.useSkill(*this, *target, config);
}

void Unit::attackOver() {
    // The lock and the mark are cleared first, so fightOverFunc finds the turn closed, whatever it
    // starts next.
    attackLock = false;
    if (view_) view_->attMark(false);
    if (fightOverFunc) fightOverFunc();
}

void Unit::dispose() {
    fightOverFunc = nullptr;
    view_ = nullptr;
    buffLogic_.dispose();
}

}  // namespace me::module::fight
