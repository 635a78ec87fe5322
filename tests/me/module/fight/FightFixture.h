/*
 * Builds small battle tables and the units that fight with them, so that rule tests run without
 * game data or a running fight. FightTest loads the tables into the process-wide registries before
 * each test and ties the battle's random numbers to its own seeded generator. A test then makes a
 * Field, adds units described by MemberSetup and lets one use a skill on another. The Field binds
 * its teams to the shared SkillManager for as long as it lives, so it must outlast the units and
 * skills used through it.
 */
#pragma once
// Synthetic battle tables (the configuration sample has no skill or buff rows) with every attack
// type, attack way, special action and buff action code, and units built on them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/module/fight/BuffActType.h"
#include "me/module/fight/BuffType.h"
#include "me/module/fight/FightTeams.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Hero.h"
#include "me/module/fight/MathUtils.h"
#include "me/module/fight/Monster.h"
#include "me/module/fight/SkillAttackType.h"
#include "me/module/fight/SkillManager.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "platform/data/Value.h"

namespace fightfix {

using platform::data::Value;
namespace mf = me::module::fight;

// Skill ids by what they do.
enum Skill : std::int32_t {
    // Both enums are unscoped: the names convert to integer ids by themselves, but Skill and Buff
    // share one namespace, so a name can't be used in both.
    Hit = 101,       // damage, one foe, element f, power 200 rate 100
    Sweep = 102,     // damage, all foes, cd 2
    Heal = 103,      // heal by attack, one ally, power 50
    HealHp = 104,    // heal by hit points, all allies, power 10
    Revive = 105,    // resurrection, one ally
    Finisher = 106,  // damage with the special bonus: +100 % when the target has <= 50 % hp
    Poisoner = 107,  // damage 0 power, lands buff Poison (bad) at 100 %
    Strip = 108,     // damage, removes the target's good buffs
    Cleanse = 109,   // heal, removes the ally's bad buffs
    Odd = 110,       // an attack type the rules don't know
    Blank = 111,     // damage with no values
    Freezer = 112,   // lands the freeze buff at 100 %
    Chancy = 113,    // lands the stat loss at 50 %
    Cool0 = 114,     // damage, cd 0, lowest priority
};

// Buff ids: 1..15 follow the action codes; then the flags.
enum Buff : std::int32_t {
    AttrPer = 1,
    AttrValue = 2,
    Immune = 3,
    AvoidInjury = 4,
    Chaos = 5,
    FirstAttack = 6,
    Sputter = 7,
    Poison = 8,
    Regen = 9,
    AddDamage = 10,
    LessTreatment = 11,
    DamageTreatment = 12,
    Counter = 13,
    AddImmunePro = 14,
    SaAttackUp = 15,
    // From here on the id no longer matches the action code: AttrValue2 uses action 2, Sputter2
    // action 7 and HpPer action 1. The code to go by is in the row's action text.
    Stop = 20,
    Frozen = 21,
    AttrValue2 = 22,
    Sputter2 = 23,
    DefDown = 24,
    AtkRange = 25,
    CounterRange = 26,
    HpPer = 27,
    GoodFrozen = 28,
};

inline Value skill(std::int32_t id, std::int32_t attackType, std::int32_t targetType, const std::string& way,
                   const std::string& values, std::int32_t cd = 0, std::int32_t sortPer = 0) {
    // Numbers are written as texts, so the records' conversion is exercised too. The buff, special
    // action and removeBuff start switched off, and skillTable overwrites them where a skill needs
    // them. The element is "f" for all skills, which is why the relation rows start with "f".
    return Value::object({{"id", std::to_string(id)},
                          {"level", "1"},
                          {"name", "skill" + std::to_string(id)},
                          {"targetType", std::to_string(targetType)},
                          {"attackWay", way},
                          {"attackType", std::to_string(attackType)},
                          {"buffID", "0"},
                          {"buffRandom", "0"},
                          {"skillValues", values},
                          {"specialType", ""},
                          {"cd", std::to_string(cd)},
                          {"removeBuff", "0"},
                          {"icon", "s"},
                          {"attribute", "f"},
                          {"sortPer", std::to_string(sortPer)},
                          {"damage", "10"}});
}

inline Value buff(std::int32_t id, std::int32_t type, const std::string& act, std::int32_t keep = 3,
                  const char* stop = "0", const char* frozen = "0") {
    // The action text is a code, then a colon and its arguments: "8:10" is action 8 with 10.
    // Immune is the one row without an icon, for the test of empty icons.
    return Value::object({{"id", std::to_string(id)},
                          {"type", std::to_string(type)},
                          {"actType", act},
                          {"isStop", stop},
                          {"isFrozen", frozen},
                          {"keepCount", std::to_string(keep)},
                          {"icon", id == Immune ? "" : "b"},
                          {"bodyEffect", ""}});
}

inline Value skillTable() {
    using A = mf::SkillAttackType;
    using T = mf::SkillTargetType;
    // The name picks the table that the registry's init replaces.
    Value t = Value::object({{"name", "skill"}});
    // Taking the key from the row's own id keeps the two equal, which lookup by number depends on.
    auto add = [&](Value row) { t.set(row["id"].asString(), row); };
    add(skill(Hit, A::Damage, T::Enemy, "1", "200,100", 0, 10));
    add(skill(Sweep, A::Damage, T::Enemy, "2", "100,100", 2, 20));
    add(skill(Heal, A::TreatmentByAttack, T::Our, "1", "50,100"));
    add(skill(HealHp, A::TreatmentByHp, T::Our, "2", "10,100"));
    add(skill(Revive, A::Resurrection, T::Our, "1", "0", 0, 30));
    Value fin = skill(Finisher, A::Damage, T::Enemy, "1", "200,100");
    fin.set("specialType", "1:0,1,50,100");
    add(fin);
    // Power 0 with rate 100 keeps the blow itself from mattering, so a test sees the buff's
    // effect. Id "8" is Poison, and a chance of 100 takes luck out of it.
    Value poi = skill(Poisoner, A::Damage, T::Enemy, "1", "0,100");
    poi.set("buffID", "8");
    poi.set("buffRandom", "100");
    add(poi);
    Value strip = skill(Strip, A::Damage, T::Enemy, "1", "200,100");
    strip.set("removeBuff", "1");
    add(strip);
    Value cleanse = skill(Cleanse, A::TreatmentByAttack, T::Our, "1", "10,100");
    cleanse.set("removeBuff", "true");
    add(cleanse);
    // Type 9 lies outside the known attack types.
    add(skill(Odd, 9, T::Enemy, "1", "200,100"));
    add(skill(Blank, A::Damage, T::Enemy, "1", ""));
    Value frz = skill(Freezer, A::Damage, T::Enemy, "1", "0");
    frz.set("buffID", "21");
    frz.set("buffRandom", "100");
    add(frz);
    // Way "2" reaches all foes, and "24" is DefDown. At a chance of 50 the outcome depends on the
    // random numbers, so tests with it rely on the seed.
    Value chancy = skill(Chancy, A::Damage, T::Enemy, "2", "0");
    chancy.set("buffID", "24");
    chancy.set("buffRandom", "50");
    add(chancy);
    // -5 is below the 0 that most rows have, so this skill comes last by priority.
    add(skill(Cool0, A::Damage, T::Enemy, "1", "100,100", 0, -5));
    return t;
}

inline Value buffTable() {
    using B = mf::BuffType;
    Value t = Value::object({{"name", "buff"}});
    auto add = [&](Value row) { t.set(row["id"].asString(), row); };
    add(buff(AttrPer, B::Good, "1:2,50"));  // attack +50 % of its start
    add(buff(AttrValue, B::Good, "2:2,10"));
    add(buff(Immune, B::Good, "3"));
    add(buff(AvoidInjury, B::Good, "4"));
    add(buff(Chaos, B::Bad, "5"));
    add(buff(FirstAttack, B::Good, "6"));
    add(buff(Sputter, B::Good, "7:50"));
    add(buff(Poison, B::Bad, "8:10", 2));
    add(buff(Regen, B::Good, "9:30", 2));
    add(buff(AddDamage, B::Bad, "10:50"));
    add(buff(LessTreatment, B::Bad, "11:60"));
    add(buff(DamageTreatment, B::Good, "12:50"));
    add(buff(Counter, B::Good, "13:20"));
    add(buff(AddImmunePro, B::Good, "14:50"));
    add(buff(SaAttackUp, B::Good, "15:10"));
    // Stop and Frozen have action 0 and work through their flags alone, each lasting one count.
    add(buff(Stop, B::Bad, "0", 1, "1", "0"));
    add(buff(Frozen, B::Bad, "0", 1, "0", "1"));
    // The same action and amount as AttrValue under another id, which lets a unit carry two
    // different buffs of one kind.
    add(buff(AttrValue2, B::Good, "2:2,10"));
    add(buff(Sputter2, B::Good, "7:30"));
    add(buff(DefDown, B::Bad, "1:3,-50"));
    add(buff(AtkRange, B::Good, "2:2,5,15"));
    add(buff(CounterRange, B::Good, "13:10,30"));
    add(buff(HpPer, B::Good, "1:1,20"));
    // In spite of its name this row leaves the frozen flag at "0"; it is a good attribute buff
    // with a keep count of 1.
    add(buff(GoodFrozen, B::Good, "2:2,10", 1));
    return t;
}

// The pairs have a direction: "f,w" is f attacking w. There is no "w,f" row, so the reverse lookup
// finds nothing.
inline Value relationTable() {
    Value t = Value::object();
    for (auto [key, effect] : std::initializer_list<std::pair<const char*, const char*>>{
             {"f,w", "1.5"}, {"f,f", "0.5"}, {"f,p", "1"}, {"f,e", "0.3"}})
        t.set(key, Value::object({{"effect", effect}, {"tag1", ""}, {"tag2", ""}}));
    return t;
}

// The registry and the proxy each hold their own copy of the skills, so both must be loaded.
// Calling this again undoes whatever a test did to the tables.
inline void loadTables() {
    mf::config::ConfigManager::skill.init(skillTable());
    mf::config::ConfigManager::skill.init(buffTable());
    me::model::proxy::AttackProxy::getInstance().initSkill(skillTable());
    me::model::proxy::AttackProxy::getInstance().initAttackRelation(relationTable());
}

struct MemberSetup {
    std::int32_t pos = 1;
    std::int32_t hp = 1000, hpMax = 1000;
    std::int32_t attack = 100, defense = 50, speed = 10, lev = 10, ritical = 0;
    std::string element = "w";
    std::string skills = "101|1";  // the pet's attacks: id|unlock level
    // Goes into the pet record, while attack above is set on the unit itself, so a test can let
    // the two differ.
    double baseAttack = 100;
};

// A pet source giving a record with the set-up's element, skills and base attack.
inline mf::UnitData::PetSource petsOf(const MemberSetup& s) {
    // The set-up is captured by copy, because the source may be called after the caller's
    // reference is gone. Each call builds a new record, so units don't share one.
    return [s](const std::string& id) {
        auto p = std::make_shared<me::model::vo::PetVo>();
        p->id = id;
        p->attributes = s.element;
        p->attacks = s.skills;
        p->attack = s.baseAttack;
        p->defense = s.defense;
        p->hp = 0;
        p->ritical = s.ritical;
        return p;
    };
}

inline Value member(const MemberSetup& s, std::int32_t id = 3001) {
    // Hit points come from here; the pet record carries 0. Unlike the table rows, most values are
    // plain numbers.
    return Value::object({{"id", id},
                          {"posid", s.pos},
                          {"hp", s.hp},
                          {"maxhp", s.hpMax},
                          {"level", s.lev},
                          {"name", "pet"},
                          {"speed", s.speed},
                          {"star", 0},
                          {"node", 1},
                          {"phases", 1},
                          {"category", "1"},
                          {"currHomePoint", 0}});
}

// Units standing on a pair of grids, without a driver.
class Field {
  public:
    Field() { mf::SkillManager::instance().bind(&teams, nullptr); }
    // The shared SkillManager would otherwise keep pointing at teams that no longer exist.
    ~Field() { mf::SkillManager::instance().unbind(&teams); }

    mf::Unit& add(const MemberSetup& s) {
        const bool mine = mf::FightTeams::isPlayerSide(s.pos);
        auto data =
            mf::UnitData::create(member(s), mine ? mf::UnitType::Hero : mf::UnitType::Monster, petsOf(s));
        data->setAttack(s.attack);
        data->setDefense(s.defense);
        data->setRitical(s.ritical);
        // Must follow the setters: it takes the current values as the start values, from which
        // buffs such as "+50 % of its start" are reckoned.
        data->takeStartValues();
        std::unique_ptr<mf::Unit> u;
        if (mine)
            u = std::make_unique<mf::Hero>(std::move(data), teams);
        else
            u = std::make_unique<mf::Monster>(std::move(data), teams);
        // The grid holds a bare pointer and units owns the object. Moving the owner into the
        // vector doesn't move the unit, so this pointer and the returned reference stay valid as
        // more units are added. The type is read through u, as data was moved away above.
        teams.list(u->data().type)[static_cast<std::size_t>(mf::FightTeams::slotOf(s.pos))] = u.get();
        units.push_back(std::move(u));
        return *units.back();
    }

    // Uses a skill as a turn would: lock, choice, check, resolution. False when refused.
    bool use(mf::Unit& user, std::int32_t skillId, mf::Unit& target) {
        user.attackLock = true;
        user.data().useSkillID = skillId;
        // A new act for each use, so results of an earlier skill don't mix with this one. After a
        // refusal this function leaves the lock, the choice and the act as they were set.
        user.data().fightAct = std::make_shared<mf::FightActData>();
        if (!mf::SkillManager::instance().checkUseSkill(user, &target)) return false;
        mf::SkillManager::instance().useSkill(user, target);
        return true;
    }

    // Declared before units so that it is destroyed after them; the units were built with a
    // reference to it.
    mf::FightTeams teams;
    std::vector<std::unique_ptr<mf::Unit>> units;
};

// Tables loaded, a fixed seed, automatic play off, no skip.
class FightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTables();
        // The same seed each time makes chance-based results repeat, whatever test ran before.
        random.seed(7);
        mf::MathUtils::instance().useRandom(&random);
        // These switches are static and outlive a test, so each test sets them anew.
        mf::GameGlobal::AutoFight = false;
        mf::GameGlobal::SkipFight = false;
        mf::GameGlobal::isWatch = false;
        mf::GameGlobal::FightCountTotal = 30;
    }
    // The generator is a member of the fixture and dies with it, so the shared MathUtils must let
    // go of it first.
    void TearDown() override { mf::MathUtils::instance().useRandom(nullptr); }

    platform::runtime::Random random;
};

}  // namespace fightfix
