#pragma once
// The rules of one skill use: the use check, the targets, damage and heals, the buffs that land and
// the buffs removed, all written into the acting unit's act record before any show. In a replay it
// applies a given record instead of drawing anything.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/module/fight/FightActData.h"
#include "me/module/fight/FightShow.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/config/SkillConfig.h"

namespace me::model::proxy {
class AttackProxy;
}

namespace me::module::fight {

class Unit;

class SkillManager {
  public:
    static SkillManager& instance();

    // The battle in progress: its sides and its show (none: headless, every show ends at once).
    void bind(FightTeams* teams, FightShow* show) {
        teams_ = teams;
        show_ = show;
    }
    // Lets go of a battle's sides when that battle is left (another may be bound by then).
    void unbind(const FightTeams* teams) {
        if (teams_ == teams) bind(nullptr, nullptr);
    }

    bool checkUseSkill(Unit& unit, Unit* target) const;
    // Only after checkUseSkill agreed.
    void useSkill(Unit& unit, Unit& target);
    // The same with the unit's chosen skill looked up already (none: not configured).
    bool checkUseSkill(Unit& unit, Unit* target, const config::SkillConfig* skill) const;
    void useSkill(Unit& unit, Unit& target, const std::shared_ptr<const config::SkillConfig>& skill);

    // Applies the unit's act record, read from a replay (its positions already checked by the
    // driver).
    void handlerSkillByWatch(Unit& unit);

    // The damage formula of one non-splash hit, before buffs, specials and critical hits.
    static std::int32_t skillDamageMath(const Unit& user, const Unit& target,
                                        const config::SkillConfig& skill);

  private:
    // The same with the place of the skill's element in the relation block (-1: by text).
    static std::int32_t skillDamageMath(const Unit& user, const Unit& target,
                                        const config::SkillConfig& skill,
                                        const model::proxy::AttackProxy& relations,
                                        std::int32_t attributeIndex);
    static bool checkUseSkillType(std::int32_t attackType, const Unit& target);
    // The targets of one use, in targets_ (kept for its room).
    const std::vector<Unit*>& seleceUnits(Unit& user, Unit& target, const config::SkillConfig& skill);
    void skillDamage(Unit& user, const std::vector<Unit*>& targets, const config::SkillConfig& skill,
                     FightActData& act);
    static std::int32_t handlerSpecial(const Unit& target, const config::SkillConfig& skill,
                                       std::int32_t amount);
    void skillTreatment(Unit& user, std::int32_t heal, const std::vector<Unit*>& targets, FightActData& act);
    void addBuff(const std::vector<Unit*>& targets, const config::SkillConfig& skill, FightActData& act);
    void skillRemoveBuff(const std::vector<Unit*>& targets, const config::SkillConfig& skill,
                         FightActData& act);
    void show(Unit& user);

    FightTeams* teams_ = nullptr;
    FightShow* show_ = nullptr;
    std::vector<Unit*> targets_;
};

}  // namespace me::module::fight
