/*
 * Carries one skill use from check to result. useSkill sets the cooldown, chooses the targets and
 * passes them with the unit's act record to the steps for damage, heals and buffs, which change
 * the units and note the outcome under each target's index. handlerSkillByWatch works the other
 * way: it takes a filled record and applies its numbers, rolling nothing itself. Both end in show
 * or in the unit's attackOver, which closes the turn. They share the targets_ buffer, so one use
 * must be done with it before the next begins.
 */
#include "me/module/fight/SkillManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "App.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/module/fight/BuffManager.h"
#include "me/module/fight/BuffType.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/SkillAttackType.h"
#include "me/module/fight/SkillAttackWayType.h"
#include "me/module/fight/SkillSpecialAttType.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitAttributeType.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::module::fight {

namespace {
constexpr const char* kReporter = "me.module.fight::SkillManager";
using config::ConfigManager;
using config::SkillConfig;
}  // namespace

SkillManager& SkillManager::instance() {
    static SkillManager m;
    return m;
}

// Life alone decides: damage and both heals need a living target, revival a dead one. An unlisted
// attack type fits nobody, so it is refused before use and gains no extra targets.
bool SkillManager::checkUseSkillType(std::int32_t attackType, const Unit& target) {
    switch (attackType) {
        case SkillAttackType::Damage:
        case SkillAttackType::TreatmentByAttack:
        case SkillAttackType::TreatmentByHp:
            return !target.data().isDead();
        case SkillAttackType::Resurrection:
            return target.data().isDead();
        default:
            return false;
    }
}

bool SkillManager::checkUseSkill(Unit& unit, Unit* target) const {
    const UnitData& d = unit.data();
    // startAttack sets the lock and useSkill clears it, so a second use in the same turn is
    // refused. An id found in skillDic is still cooling down.
    if (!unit.attackLock || !d.canControl() || !d.hasSkill(d.useSkillID) || d.skillDic.has(d.useSkillID))
        return false;
    return checkUseSkill(unit, target, ConfigManager::skill.getSkillConfig(d.useSkillID).get());
}

bool SkillManager::checkUseSkill(Unit& unit, Unit* target, const SkillConfig* skill) const {
    const UnitData& d = unit.data();
    if (!unit.attackLock || !d.canControl() || !d.hasSkill(d.useSkillID) || d.skillDic.has(d.useSkillID))
        return false;
    if (!skill || !target) return false;
    const bool foe = target->data().type != d.type;
    // An Enemy skill must aim at the other type, and every other target type must aim at the
    // unit's own type, which includes the unit itself.
    if ((skill->targetType == SkillTargetType::Enemy) != foe) return false;
    return checkUseSkillType(skill->attackType, *target);
}

void SkillManager::useSkill(Unit& unit, Unit& target) {
    useSkill(unit, target, ConfigManager::skill.getSkillConfig(unit.data().useSkillID));
}

// The order of steps matters: cooldown, targets, hit points, buff removal, buff adding, show.
// Removal runs before adding, so a buff that lands in this use can't be swept away by the same
// use. The show comes last because it may end the turn at once.
void SkillManager::useSkill(Unit& unit, Unit& target, const std::shared_ptr<const SkillConfig>& skill) {
    unit.attackLock = false;
    UnitData& d = unit.data();
    if (!d.fightAct) d.fightAct = std::make_shared<FightActData>();
    FightActData& act = *d.fightAct;
    if (!skill) {  // checkUseSkill refuses this; a direct caller still gets a finished turn
        App::log().error(kReporter, "没有找到技能配置,id：", d.useSkillID);
        show(unit);
        return;
    }
    // SkillData starts at cd + 1, so a skill with cd 2 enters with 3 rounds left. With cd 0 there
    // is no entry and the skill stays ready.
    if (skill->cd != 0) d.skillDic.set(skill->id, SkillData(skill->id, skill));
    act.skillID = skill->id;

    // This refers to targets_ itself, which holds as long as nothing below chooses targets again.
    // Its order fixes the record: entry i of each list belongs to targets[i].
    const auto& targets = seleceUnits(unit, target, *skill);
    // Has to come before the steps below, which write entries by index and don't grow the lists.
    act.init(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i)
        act.accPosiID[i] = targets[i]->data().posID;

    const std::int32_t power = skill->power();
    switch (skill->attackType) {
        case SkillAttackType::Damage:
            skillDamage(unit, targets, *skill, act);
            break;
        case SkillAttackType::TreatmentByAttack:
            // The heal is worked out once from the caster's attack, so each target starts from the
            // same amount before its own buffs change it.
            skillTreatment(unit, MathUtils::toInt(d.attack() * MathUtils::perRatio(power)), targets, act);
            break;
        case SkillAttackType::TreatmentByHp:
            // Here the base is the caster's own hit points, not the target's.
            skillTreatment(unit, MathUtils::toInt(d.hp() * MathUtils::perRatio(power)), targets, act);
            break;
        case SkillAttackType::Resurrection:
            break;  // revives nobody: no hit points change
        default:
            App::log().debug(kReporter, "未知技能攻击类型");
            break;
    }
    if (skill->removeBuff) skillRemoveBuff(targets, *skill, act);
    if (skill->buffID != 0) addBuff(targets, *skill, act);
    show(unit);
}

// When the fight is skipped or no show is bound, the turn ends inside this call. Otherwise
// attackOver waits for the show's callback, so callers do nothing more with the turn after calling
// this.
void SkillManager::show(Unit& unit) {
    if (GameGlobal::SkipFight || !show_ || !unit.data().fightAct) {
        unit.attackOver();
        return;
    }
    // The callback holds the unit by reference, so the unit must live until the show has called
    // it.
    show_->startSkillShow(unit, *unit.data().fightAct, [&unit] { unit.attackOver(); });
}

// The chosen target goes in first; the attack way then replaces it or adds to it. With no teams
// bound, or a way code that is neither One nor All, it stays the only target.
const std::vector<Unit*>& SkillManager::seleceUnits(Unit& user, Unit& target, const SkillConfig& skill) {
    std::vector<Unit*>& out = targets_;
    out.assign(1, &target);
    if (!teams_) return out;
    // The side is that of the target, not of the user, so a skill on the own side spreads over the
    // own team.
    const auto& side = teams_->list(target.data().type);
    auto eligible = [&](const Unit* u) { return u && checkUseSkillType(skill.attackType, *u); };
    const std::int32_t way = skill.attackWay.code();
    if (way == SkillAttackWayType::One) {
        // A user with isChaos set loses its choice: the single target is drawn anew from the
        // fitting units of that side, and the chosen one may come up again.
        if (user.data().isChaos > 0) {
            std::vector<Unit*> all;
            for (Unit* u : side)
                if (eligible(u)) all.push_back(u);
            if (!all.empty())
                out.assign(1, all[static_cast<std::size_t>(MathUtils::instance().randomRange(
                                  0, static_cast<std::int32_t>(all.size())))]);
        }
        // Splash gathers around out[0], which is the redrawn target if there was a redraw, and
        // adds at most two neighbours.
        if (skill.attackType == SkillAttackType::Damage && user.data().sputterDamage > 0) {
            std::vector<Unit*> around;
            for (std::int32_t slot : MathUtils::getSurroundNumByRC(FightTeams::slotOf(out[0]->data().posID),
                                                                   FightTeams::RowNum, FightTeams::ColNum)) {
                Unit* u = side[static_cast<std::size_t>(slot)];
                if (eligible(u)) around.push_back(u);
            }
            // Erasing each drawn unit keeps it from being picked twice. With one neighbour the
            // loop ends after a single pass.
            for (int k = 0; k < 2 && !around.empty(); ++k) {
                const auto j = static_cast<std::size_t>(
                    MathUtils::instance().randomRange(0, static_cast<std::int32_t>(around.size())));
                Unit* u = around[j];
                around.erase(around.begin() + static_cast<std::ptrdiff_t>(j));
                // The mark makes skillDamage use the flat splash damage for this unit. It is
                // cleared there, or a later direct hit would count as splash too.
                u->data().isSputterTarget = true;
                out.push_back(u);
            }
        }
    } else if (way == SkillAttackWayType::All) {
        // The target is in the list already, so adding it again would hit it twice. Empty slots
        // fail eligible.
        for (Unit* u : side)
            if (u != &target && eligible(u)) out.push_back(u);
    }
    return out;
}

std::int32_t SkillManager::skillDamageMath(const Unit& user, const Unit& target, const SkillConfig& skill) {
    const auto& relations = model::proxy::AttackProxy::getInstance();
    // A single hit looks the element's place up here; skillDamage does so once for all its
    // targets.
    return skillDamageMath(user, target, skill, relations, relations.elementIndex(skill.attribute));
}

// Adds a basic part from attack and defense to a power part scaled by level and attack share, then
// multiplies by the element relation. With attack 100, a rate of 100 percent, defense 50 and
// different elements the basic part is 200 - 10 = 190. Power 30 at level 14 with base attack 50
// gives 30 * 1.1 * 2 = 66. A relation of 1.5 makes (190 + 66) * 1.5 = 384.
std::int32_t SkillManager::skillDamageMath(const Unit& user, const Unit& target, const SkillConfig& skill,
                                           const model::proxy::AttackProxy& relations,
                                           std::int32_t attributeIndex) {
    const UnitData &u = user.data(), &t = target.data();
    std::int32_t atk = u.attack();
    const std::string& targetElement = t.mainElement();
    // Places are first matches of the table's list: equal places, equal names.
    const std::uint64_t generation = relations.generation();
    const std::int32_t userIndex = u.mainElementIndex(generation),
                       targetIndex = t.mainElementIndex(generation);
    // Places are compared only when both are known. If either is missing the names decide, so two
    // units of an element the table lacks still match.
    const bool sameElement =
        userIndex >= 0 && targetIndex >= 0 ? userIndex == targetIndex : u.mainElement() == targetElement;
    // The bonus is worked out from the plain attack, and the raised attack then counts twice: in
    // the basic part and in the power part's share.
    if (sameElement) atk = MathUtils::toInt(static_cast<double>(atk) + user.buffLogic().getSaAttNum(atk));
    std::int32_t a = MathUtils::toInt(MathUtils::perRatio(skill.rate()) * atk * 2 - t.defense() * 0.2);
    // High defense can't push the basic part below 1, so it never eats into the power part.
    if (a <= 0) a = 1;
    // A pet kind without a catalog attack (every pet of the sample) gives the skill share 0
    // instead of dividing by zero.
    const double base = u.baseAttack();
    const double share = base > 0 ? atk / base : 0.0;
    // Level 4 is neutral: each level above it adds one percent to the power part and each level
    // below takes one away.
    const std::int32_t s = MathUtils::toInt(skill.power() * (1 + (u.lev - 4) * 0.01) * share);
    // By places where both have one (the table is the same during a use), else by text.
    const auto relation = attributeIndex >= 0 && targetIndex >= 0
                              ? relations.relationEffectAt(attributeIndex, targetIndex)
                              : relations.relationEffect(skill.attribute, targetElement);
    if (!relation)
        App::log().error(kReporter, "没有元素相克配置,按1计算:", skill.attribute + "," + targetElement);
    const double k = relation.value_or(1.0);
    return MathUtils::toInt((static_cast<double>(a) + s) * k);
}

// Adds the bonus percent when the target's share of an attribute passes the threshold. With mode
// 0, attribute HP, threshold 30 and bonus 50, a target at 20 of 100 hit points has a share of 20,
// so a damage of 200 becomes 300.
std::int32_t SkillManager::handlerSpecial(const Unit& target, const SkillConfig& skill, std::int32_t amount) {
    const auto& sp = skill.specialType;
    if (sp.code() != SkillSpecialAttType::AttributePer || sp.args.size() < 4) return amount;
    const std::int32_t mode = sp.intArg(0), attr = sp.intArg(1);
    const double threshold = sp.arg(2);
    const std::int32_t ori = target.data().getAttributeByID(attr, true);
    if (ori == 0) return amount;  // no share of nothing
    const double ratio = static_cast<double>(target.data().getAttributeByID(attr)) / ori * 100;
    // Both modes include the threshold itself: mode 0 wants the share at or below it, mode 1 at or
    // above. Any other mode leaves the amount as it was.
    if ((mode == 0 && ratio <= threshold) || (mode == 1 && ratio >= threshold))
        return MathUtils::toInt(
            amount + static_cast<double>(MathUtils::toInt(amount * MathUtils::perRatio(sp.intArg(3)))));
    return amount;
}

// Settles the targets one by one: amount, buffs, special, critical roll, loss, then the survivor's
// heal and counterattack. Counter damage is only summed in the loop, so the user pays for it after
// the last target has been hit.
void SkillManager::skillDamage(Unit& user, const std::vector<Unit*>& targets, const SkillConfig& skill,
                               FightActData& act) {
    const auto& relations = model::proxy::AttackProxy::getInstance();
    const std::int32_t attributeIndex = relations.elementIndex(skill.attribute);
    auto& buffs = BuffManager::instance();
    auto& math = MathUtils::instance();
    std::int64_t counter = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        UnitData& t = targets[i]->data();
        // Such a target is passed over before any roll, and its record entries keep what init gave
        // them. The splash mark must still be cleared, or it would carry over to a later hit.
        if (skill.skillValues.empty() || skill.power() == 0 || t.isAvoidInjury > 0 || t.isFrozen > 0) {
            t.isSputterTarget = false;
            continue;
        }
        std::int32_t amount;
        if (t.isSputterTarget) {
            t.isSputterTarget = false;
            // Splash leaves out the damage formula, so element, defense and level don't count, but
            // buffs, the special and the critical roll below still do.
            amount = user.data().sputterDamage;
        } else {
            amount = skillDamageMath(user, *targets[i], skill, relations, attributeIndex);
        }
        // Each step works on the result of the one before. handlerSpecial has to run before the
        // loss is taken, since it tests the target's share as it was before this hit.
        amount = buffs.handlerDamageByBuff(t, amount);
        amount = handlerSpecial(*targets[i], skill, amount);
        // Rolled anew for each target: with a value of 30, draws from 1 to 30 are critical.
        if (user.data().ritical() >= math.randomRangeCeil(1, 100)) {
            amount = MathUtils::toInt(amount * 1.5);
            act.isBoms[i] = 1;
        }
        // Widened before the sign changes, because negating the lowest 32-bit number would
        // overflow.
        t.addHp(-std::int64_t{amount});
        if (!t.isDead()) {
            // Only a survivor heals and strikes back, so this heal can't bring back a unit that
            // the hit has just killed.
            const std::int32_t heal = targets[i]->buffLogic().getDamageTreatementNum();
            if (heal > 0) {
                t.addHp(heal);
                act.treatmentNums[i] = heal;
            }
            counter += targets[i]->buffLogic().getCounterattackDamage(amount);
        }
        // The amount is noted after all changes, critical factor included, so a replay can take it
        // off as it stands.
        act.damageNums[i] = amount;
    }
    // Survivors that strike back for 10 and 15 cost the user 25 in one step, noted as
    // selfDamageNum.
    const std::int32_t self = MathUtils::toInt(static_cast<double>(counter));
    user.data().addHp(-std::int64_t{self});
    act.selfDamageNum = self;
}

void SkillManager::skillTreatment(Unit&, std::int32_t heal, const std::vector<Unit*>& targets,
                                  FightActData& act) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        UnitData& t = targets[i]->data();
        // The amount noted is the one after the target's buffs, so a replay repeats the heal
        // without asking the buffs again.
        const std::int32_t amount = BuffManager::instance().handlerDamageByBuff(t, heal, true);
        t.addHp(amount);
        act.treatmentNums[i] = amount;
    }
}

void SkillManager::addBuff(const std::vector<Unit*>& targets, const SkillConfig& skill, FightActData& act) {
    const auto buff = ConfigManager::skill.getBuffConfig(skill.buffID);
    if (!buff) {
        App::log().error(kReporter, "没有找到buff配置,id：", skill.buffID);
        return;  // every entry stays -1
    }
    auto& buffs = BuffManager::instance();
    auto& math = MathUtils::instance();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        std::int32_t chance = skill.buffRandom;
        // Only a bad buff is weakened by the target's immunity: a chance of 60 less 20 lands on
        // draws up to 40.
        if (buff->type == BuffType::Bad) chance -= targets[i]->buffLogic().getAddImmunePro(chance);
        // BuffManager is asked only after the roll succeeds. If it refuses, the buff counts as not
        // landed, so the record shows what really happened.
        const bool lands =
            chance >= math.randomRangeCeil(1, 100) && buffs.addBuff(targets[i]->data(), skill.buffID, buff);
        act.addBuffID[i] = lands ? skill.buffID : -1;
    }
}

void SkillManager::skillRemoveBuff(const std::vector<Unit*>& targets, const SkillConfig& skill,
                                   FightActData& act) {
    // An own-side skill clears bad buffs, any other strips good ones. The removed ids are kept per
    // target so that a replay removes the same ones.
    for (std::size_t i = 0; i < targets.size(); ++i)
        act.removeBuffIDs[i] = skill.targetType == SkillTargetType::Our
                                   ? BuffManager::instance().removeAllBadBuff(targets[i]->data())
                                   : BuffManager::instance().removeAllGoodBuff(targets[i]->data());
}

// All checks come before the first change to a unit, so a record that can't be used ends the turn
// without being half applied.
void SkillManager::handlerSkillByWatch(Unit& unit) {
    const FightActData* act = unit.data().fightAct.get();
    if (!act) {
        App::log().error(kReporter, "观看模式无当前对象");
        unit.attackOver();
        return;
    }
    std::shared_ptr<const SkillConfig> held;
    const auto& skill = ConfigManager::skill.skillShare(act->skillID, held);
    if (!skill || !teams_) {
        App::log().error(kReporter, "回放技能没有配置,id：", act->skillID);
        unit.attackOver();
        return;
    }
    // The automatic turn's list, for its room: nothing below chooses targets.
    std::vector<Unit*>& targets = targets_;
    targets.clear();
    // A position without a unit adds nothing, which leaves the list shorter than accPosiID. The
    // size test below then drops the action, as every later index would point to the wrong unit.
    for (std::int32_t pos : act->accPosiID)
        if (Unit* u = teams_->getUnitByPosID(pos)) targets.push_back(u);
    const std::size_t n = act->accPosiID.size();
    if (targets.size() != n || act->damageNums.size() < n || act->treatmentNums.size() < n ||
        act->addBuffID.size() < n || act->removeBuffIDs.size() < n) {
        App::log().error(kReporter, "回放动作目标无效,跳过");
        unit.attackOver();
        return;
    }
    switch (skill->attackType) {
        case SkillAttackType::Damage:
            for (std::size_t i = 0; i < targets.size(); ++i) {
                // Damage goes before the heal, as in skillDamage, where the heal noted here
                // followed the hit.
                targets[i]->data().addHp(-std::int64_t{act->damageNums[i]});
                targets[i]->data().addHp(act->treatmentNums[i]);
            }
            unit.data().addHp(-std::int64_t{act->selfDamageNum});
            break;
        case SkillAttackType::TreatmentByAttack:
        case SkillAttackType::TreatmentByHp:
            for (std::size_t i = 0; i < targets.size(); ++i)
                targets[i]->data().addHp(act->treatmentNums[i]);
            break;
        case SkillAttackType::Resurrection:
            break;
        default:
            App::log().debug(kReporter, "未知技能攻击类型");
            break;
    }
    // Removal again precedes adding, as in useSkill. An id of -1 stands for no buff and is passed
    // over.
    if (skill->removeBuff)
        for (std::size_t i = 0; i < targets.size(); ++i)
            for (std::int32_t id : act->removeBuffIDs[i])
                if (id != -1) BuffManager::instance().removeBuff(targets[i]->data(), id);
    // The record has already settled whether the buff landed, so no chance is rolled here.
    if (skill->buffID != 0)
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (act->addBuffID[i] != -1) BuffManager::instance().addBuff(targets[i]->data(), skill->buffID);
    show(unit);
}

}  // namespace me::module::fight
