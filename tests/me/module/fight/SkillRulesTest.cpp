// Skill use: the check, targets, the damage formula and heals, as written into the act record.

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "me/module/fight/BuffManager.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

using namespace fightfix;
using mf::BuffManager;
using mf::MathUtils;
using mf::SkillManager;

// Drives skill use on small battlefields and checks the numbers it leaves behind. Units are built
// from a MemberSetup and added to a Field, then a skill goes through f.use, or a single rule is
// called directly on SkillManager, BuffManager or MathUtils. The outcome is read from the user's
// fightAct, whose lists run in parallel: index 0 is the first target hit, and the same index gives
// its damage, heal, critical mark and buff. The relation table and skill config are shared by the
// whole process, while cooldowns sit in the unit's skillDic, so tests replace or clear these
// between uses.
class SkillRulesTest : public FightTest {};

// Calls the formula directly, so neither the use check nor the act record takes part. The user's
// element "p" matches none of the target elements, which keeps the same-element bonus out of the
// figures. Results are cut, not rounded: the weak relation gives 402 × 0.3 = 120.6, so 120, and
// the high defence gives 319.5, so 319.
TEST_F(SkillRulesTest, TheDamageFormulaGivesTheFiguresOfItsTable) {
    struct Case {
        const char* what;
        std::int32_t attack, defense, lev;
        double base;
        std::string targetElement;
        std::int32_t expected;
    } cases[] = {
        // A = 100 × 2 − 10 = 190, S = 200 × 1.06 × 1 = 212, (190 + 212) × 1.5 = 603.
        {"the worked example", 100, 50, 10, 100, "w", 603},
        // A falls to 1 below 0 and S is still added: (1 + 212) × 1.5.
        {"a defence above the attack gives A = 1", 100, 5000, 10, 100, "w", 319},
        // Base attack 0 (every pet of the sample): the attack share counts 0, no division by zero.
        {"a base attack of 0 gives no skill share", 100, 50, 10, 0, "w", 285},
        // The relation f,x is missing: it counts 1 (logged).
        {"a missing relation counts as 1", 100, 50, 10, 100, "x", 402},
        {"a weak relation", 100, 50, 10, 100, "e", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Field f;
        MemberSetup us;
        us.attack = c.attack;
        us.lev = c.lev;
        us.baseAttack = c.base;
        us.element = "p";
        MemberSetup them;
        them.pos = 10;
        them.defense = c.defense;
        them.element = c.targetElement;
        auto& user = f.add(us);
        auto& target = f.add(them);
        const auto skill = mf::config::ConfigManager::skill.getSkillConfig(Hit);
        EXPECT_EQ(SkillManager::skillDamageMath(user, target, *skill), c.expected);
    }
}

// A unit keeps its element's place in the relation table between hits: a table read in between
// (other numbers, other names, the pair gone) must count from the next hit on.
TEST_F(SkillRulesTest, AHitAfterTheRelationTableIsReadAgainCountsTheNewTable) {
    // Builds a relation table from pairs of key and factor. The key is two element names joined by
    // a comma, and the order counts: "f,w" and "w,f" are separate entries.
    const auto table = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        Value t = Value::object();
        for (auto [key, effect] : pairs)
            t.set(key, Value::object({{"effect", effect}, {"tag1", ""}, {"tag2", ""}}));
        return t;
    };
    // The expected figures are 402, the damage before the relation, times the new factor: × 0.5 =
    // 201, × 2 = 804, × 1 = 402 and × 0.3 = 120.6, cut to 120. In the reordered table "w,f" holds
    // 3, so reading the pair the wrong way round would show as 1206.
    struct Case {
        const char* what;
        Value relations;
        std::int32_t expected;
    } cases[] = {
        {"another number for the pair", table({{"f,w", "0.5"}}), 201},
        {"the names in another order", table({{"p,p", "2"}, {"w,f", "3"}, {"f,w", "2"}}), 804},
        {"the pair gone: it counts 1", table({{"f,f", "0.5"}}), 402},
        {"more names than the block holds: by text",
         [&] {
             // The pair that counts goes in first, then 70 more names, 72 together with "f" and
             // "w". The fillers carry the factor 2, so a lookup that lands on one of them gives
             // 804 instead of 120.
             Value t = table({{"f,w", "0.3"}});
             for (int i = 0; i < 70; ++i)
                 t.set("e" + std::to_string(i) + ",f", Value::object({{"effect", "2"}}));
             return t;
         }(),
         120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its own table in the shared proxy, so the usual one goes back
        // first; the opening hit must give 603 in each case.
        me::model::proxy::AttackProxy::getInstance().initAttackRelation(relationTable());
        Field f;
        MemberSetup us;
        us.element = "p";
        MemberSetup them;
        them.pos = 10;
        // The two hits together take up to 603 + 804 = 1407 points, more than the 1000 a unit has
        // in other tests. The larger pool keeps the target alive for the second hit.
        them.hp = them.hpMax = 100000;
        auto& user = f.add(us);
        auto& target = f.add(them);
        ASSERT_TRUE(f.use(user, Hit, target));
        EXPECT_EQ(user.data().fightAct->damageNums[0], 603);  // f,w 1.5
        // The table changes under units that have already fought with the old one. They are not
        // built anew, so a place they remember from the first hit would be out of date now.
        me::model::proxy::AttackProxy::getInstance().initAttackRelation(c.relations);
        // Cooldowns are kept in skillDic; emptying it makes sure the second use can't be refused
        // for one.
        user.data().skillDic.clear();
        ASSERT_TRUE(f.use(user, Hit, target));
        EXPECT_EQ(user.data().fightAct->damageNums[0], c.expected);
    }
    // The proxy outlives the test, and the last case left it with 71 pairs, so the usual table is
    // put back for whatever runs next.
    me::model::proxy::AttackProxy::getInstance().initAttackRelation(relationTable());
}

// The bonus of a user fighting its own element goes by the names, whether or not the relation
// table knows them ("x" and "y" are in no pair).
TEST_F(SkillRulesTest, TheSameElementBonusGoesByTheNamesInOrOutOfTheRelationTable) {
    struct Case {
        const char *user, *target;
        bool bonus;
    } cases[] = {
        {"w", "w", true}, {"w", "p", false}, {"x", "x", true}, {"x", "y", false}, {"w", "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " on " + c.target);
        Field f;
        MemberSetup us;
        us.element = c.user;
        MemberSetup them;
        them.pos = 10;
        them.element = c.target;
        auto& user = f.add(us);
        auto& target = f.add(them);
        const auto skill = mf::config::ConfigManager::skill.getSkillConfig(Hit);
        const std::int32_t plain = SkillManager::skillDamageMath(user, target, *skill);
        // The damage is worked out once without the buff and once with it. Since this buff counts
        // only against the user's own element, a changed figure means the bonus applied and an
        // equal one means it didn't.
        ASSERT_TRUE(BuffManager::instance().addBuff(user.data(), SaAttackUp));  // +10 % attack
        EXPECT_EQ(SkillManager::skillDamageMath(user, target, *skill) != plain, c.bonus);
    }
}

// Pins down the conversion that the damage and heal figures depend on, including input that a
// plain cast to int could not handle.
TEST_F(SkillRulesTest, APercentageIsAFractionFirstAndEveryValueIsCutTowardZero) {
    // 0.29 has no exact double, so 100 × 0.29 comes out just under 29 and is cut to 28.
    // Multiplying by 29 first and dividing afterwards would give 29, which is why the order
    // matters.
    EXPECT_EQ(MathUtils::toInt(100 * MathUtils::perRatio(29)), 28);
    EXPECT_EQ(MathUtils::toInt(7 * 1.5), 10);
    // Cutting goes toward zero on the negative side too; rounding down would give -8.
    EXPECT_EQ(MathUtils::toInt(-7.9), -7);
    // Casting NaN or a number outside the int range is undefined in C++, so both need a defined
    // result: 0 for NaN, the largest 32-bit value for a number that is too big.
    EXPECT_EQ(MathUtils::toInt(std::nan("")), 0);
    EXPECT_EQ(MathUtils::toInt(1e300), 2147483647);
}

// A chance of 100 or 0 takes the luck out of the draw. The critical figure is 603 × 1.5 = 904.5,
// cut to 904, which leaves the target 96 of its 1000 points.
TEST_F(SkillRulesTest, ACriticalHitMultipliesByOneAndAHalfAndIsMarked) {
    for (auto [ritical, expected, bom] : {std::tuple{100, 904, true}, std::tuple{0, 603, false}}) {
        Field f;
        MemberSetup us;
        us.ritical = ritical;
        us.element = "p";
        MemberSetup them;
        them.pos = 10;
        auto& user = f.add(us);
        auto& target = f.add(them);
        ASSERT_TRUE(f.use(user, Hit, target));
        const auto& act = *user.data().fightAct;
        EXPECT_EQ(act.skillID, Hit);
        EXPECT_EQ(act.accPosiID, std::vector<std::int32_t>{10});
        EXPECT_EQ(act.damageNums[0], expected);
        EXPECT_EQ(act.isBoms[0], bom);
        EXPECT_EQ(target.data().hp(), 1000 - expected);
        // -1 stands for "no buff landed", so the list still has one entry for the target.
        EXPECT_EQ(act.addBuffID[0], -1);
        EXPECT_TRUE(act.removeBuffIDs[0].empty());
    }
}

// The first group changes the skill and the target while the turn stays open. The second group
// keeps the skill and foe that passed in the first case and spoils one condition at a time, so
// each refusal has a single cause.
TEST_F(SkillRulesTest, TheUseCheckRefusesInItsOrder) {
    Field f;
    MemberSetup us;
    us.skills = "101|1,103|1,105|1,110|1,102|1";
    auto& user = f.add(us);
    MemberSetup ally = us;
    // The ally copies the user and moves to position 2. In these tests positions from 10 up belong
    // to the other side.
    ally.pos = 2;
    auto& friendUnit = f.add(ally);
    MemberSetup them;
    them.pos = 10;
    auto& foe = f.add(them);
    struct Case {
        const char* what;
        std::int32_t skill;
        mf::Unit* target;
        bool expected;
    } cases[] = {
        {"a foe for a damage skill", Hit, &foe, true},
        {"an ally for a damage skill", Hit, &friendUnit, false},
        {"a foe for a heal", Heal, &foe, false},
        {"an ally for a heal", Heal, &friendUnit, true},
        {"a living ally for a revival", Revive, &friendUnit, false},
        {"a skill the unit lacks", Poisoner, &foe, false},
        {"an attack type the rules don't know", Odd, &foe, false},
        {"no target", Hit, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user.attackLock = true;
        // The check takes the skill from useSkillID and not from an argument, so it has to be set
        // before the call.
        user.data().useSkillID = c.skill;
        EXPECT_EQ(SkillManager::instance().checkUseSkill(user, c.target), c.expected);
    }
    user.data().useSkillID = Hit;
    // attackLock set to true means the turn is still to be used; false means it has been spent.
    user.attackLock = false;
    EXPECT_FALSE(SkillManager::instance().checkUseSkill(user, &foe)) << "a used turn";
    user.attackLock = true;
    // Having an entry for the skill in skillDic is enough to count as cooling down. It is cleared
    // again below so that isStop alone causes the last refusal.
    user.data().skillDic.set(Hit, mf::SkillData(Hit, nullptr));
    EXPECT_FALSE(SkillManager::instance().checkUseSkill(user, &foe)) << "cooling down";
    user.data().skillDic.clear();
    user.data().isStop = 1;
    EXPECT_FALSE(SkillManager::instance().checkUseSkill(user, &foe)) << "stopped";
}

// The chosen unit at 14 leads, although 10 stands in an earlier slot. The unit at 12 is dead and
// is left out, and 10 and 18 follow in slot order.
TEST_F(SkillRulesTest, AnAllSkillListsTheChosenTargetFirstThenTheLivingInSlotOrder) {
    Field f;
    MemberSetup us;
    us.skills = "102|1";
    auto& user = f.add(us);
    for (std::int32_t pos : {10, 12, 14, 18}) {
        MemberSetup t;
        t.pos = pos;
        f.add(t);
    }
    f.teams.getUnitByPosID(12)->data().setHp(0);
    ASSERT_TRUE(f.use(user, Sweep, *f.teams.getUnitByPosID(14)));
    EXPECT_EQ(user.data().fightAct->accPosiID, (std::vector<std::int32_t>{14, 10, 18}));
}

// The side is a 3 × 3 grid counted row by row from position 10, so 11 is one step right, 13 one
// step down and 14 diagonal. The main target comes first in the act and the splashed ones after
// it.
TEST_F(SkillRulesTest, SplashHitsUpToTwoLivingNeighboursForItsFlatAmount) {
    Field f;
    MemberSetup us;
    auto& user = f.add(us);
    ASSERT_TRUE(BuffManager::instance().addBuff(user.data(), Sputter));
    // Corner slot 0 (position 10): neighbours 11 (right) and 13 (down); 14 is diagonal.
    for (std::int32_t pos : {10, 11, 13, 14}) {
        MemberSetup t;
        t.pos = pos;
        f.add(t);
    }
    ASSERT_TRUE(f.use(user, Hit, *f.teams.getUnitByPosID(10)));
    const auto& act = *user.data().fightAct;
    ASSERT_EQ(act.accPosiID.size(), 3u);
    EXPECT_EQ(act.accPosiID[0], 10);
    // Compared as a set because the order in which the two neighbours are picked is not fixed.
    EXPECT_EQ((std::set<std::int32_t>{act.accPosiID[1], act.accPosiID[2]}), (std::set<std::int32_t>{11, 13}));
    EXPECT_EQ(act.damageNums[1], 50);
    EXPECT_EQ(act.damageNums[2], 50);
    // The splash mark is there only while the hit is worked out; a unit must not carry it into the
    // next use.
    EXPECT_FALSE(f.teams.getUnitByPosID(11)->data().isSputterTarget);

    // A dead neighbour is never picked.
    f.teams.getUnitByPosID(13)->data().setHp(0);
    // With 13 dead one neighbour is left, so the order is certain and the whole list can be
    // compared.
    user.data().skillDic.clear();
    ASSERT_TRUE(f.use(user, Hit, *f.teams.getUnitByPosID(10)));
    EXPECT_EQ(user.data().fightAct->accPosiID, (std::vector<std::int32_t>{10, 11}));
}

// The neighbour at 11 is the one splash target, so it stands at index 1. Its protection brings the
// damage to 0, and the mark has to come off on that path as well, not just where damage lands.
TEST_F(SkillRulesTest, ASplashTargetThatTakesNothingLosesItsMark) {
    Field f;
    auto& user = f.add(MemberSetup{});
    BuffManager::instance().addBuff(user.data(), Sputter);
    MemberSetup a;
    a.pos = 10;
    MemberSetup b;
    b.pos = 11;
    f.add(a);
    auto& shielded = f.add(b);
    BuffManager::instance().addBuff(shielded.data(), AvoidInjury);
    ASSERT_TRUE(f.use(user, Hit, *f.teams.getUnitByPosID(10)));
    EXPECT_EQ(user.data().fightAct->damageNums[1], 0);
    EXPECT_FALSE(shielded.data().isSputterTarget);
}

// The skill is aimed at 10 throughout, yet over many uses it must reach all three units. If the
// picks are even, the chance that 60 uses miss one given unit is (2/3)^60, about 3 in 100 billion.
TEST_F(SkillRulesTest, AConfusedUsersSingleSkillLandsOnAnyEligibleUnitOfThatSide) {
    Field f;
    auto& user = f.add(MemberSetup{});
    BuffManager::instance().addBuff(user.data(), Chaos);
    for (std::int32_t pos : {10, 11, 12}) {
        MemberSetup t;
        t.pos = pos;
        f.add(t);
    }
    std::set<std::int32_t> hit;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(f.use(user, Hit, *f.teams.getUnitByPosID(10)));
        hit.insert(user.data().fightAct->accPosiID.at(0));
        // Hit points are refilled after each use, since a dead unit would no longer be eligible
        // and the spread would shrink.
        for (auto& u : f.units)
            u->data().setHp(1000);
    }
    EXPECT_EQ(hit, (std::set<std::int32_t>{10, 11, 12}));
}

// The target carries a heal and a counter that both react to damage, so zeros in the record show
// that neither was triggered.
TEST_F(SkillRulesTest, ProtectedTargetsTakeNothingAndNeitherHealNorStrikeBack) {
    for (std::int32_t protection : {AvoidInjury, Frozen}) {
        Field f;
        auto& user = f.add(MemberSetup{});
        MemberSetup t;
        t.pos = 10;
        // Starting at half its points leaves room to heal: had the heal of 50 % of the missing
        // points run, 250 would appear here.
        t.hp = 500;
        auto& target = f.add(t);
        BuffManager::instance().addBuff(target.data(), DamageTreatment);
        BuffManager::instance().addBuff(target.data(), Counter);
        BuffManager::instance().addBuff(target.data(), protection);
        ASSERT_TRUE(f.use(user, Hit, target));
        const auto& act = *user.data().fightAct;
        EXPECT_EQ(act.damageNums[0], 0);
        EXPECT_FALSE(act.isBoms[0]);
        EXPECT_EQ(act.treatmentNums[0], 0);
        EXPECT_EQ(act.selfDamageNum, 0);
        EXPECT_EQ(target.data().hp(), 500);
    }
}

// The critical chance is 100, so the missing mark shows that a hit of 0 is not marked critical
// even when the draw is certain.
TEST_F(SkillRulesTest, NoPowerOrNoValuesDealNothing) {
    for (std::int32_t skill : {Poisoner, Blank}) {
        Field f;
        MemberSetup us;
        us.skills = std::to_string(skill) + "|1";
        us.ritical = 100;
        auto& user = f.add(us);
        MemberSetup t;
        t.pos = 10;
        auto& target = f.add(t);
        ASSERT_TRUE(f.use(user, skill, target));
        EXPECT_EQ(user.data().fightAct->damageNums[0], 0);
        EXPECT_FALSE(user.data().fightAct->isBoms[0]);
    }
}

// The order is damage, then heal, then counter. 1000 − 603 leaves 397, the heal adds half of the
// missing 603, cut to 301, and the counter takes 20 % of 603, cut to 120, from the attacker.
TEST_F(SkillRulesTest, ASurvivorHealsFromDamageAndStrikesBackAtTheAttacker) {
    Field f;
    MemberSetup us;
    us.element = "p";
    auto& user = f.add(us);
    MemberSetup t;
    t.pos = 10;
    auto& target = f.add(t);
    BuffManager::instance().addBuff(target.data(), DamageTreatment);  // 50 % of missing hp
    BuffManager::instance().addBuff(target.data(), Counter);          // 20 % of the damage
    ASSERT_TRUE(f.use(user, Hit, target));
    const auto& act = *user.data().fightAct;
    EXPECT_EQ(act.damageNums[0], 603);
    EXPECT_EQ(act.treatmentNums[0], 301);  // (1000 − 397) × 0.5
    EXPECT_EQ(target.data().hp(), 397 + 301);
    EXPECT_EQ(act.selfDamageNum, 120);
    EXPECT_EQ(user.data().hp(), 880);
}

// 500 of 1000 points doubles the damage to 1206, and one point more gives the plain 603. The
// record keeps the full figure even though it exceeds what the target had left.
TEST_F(SkillRulesTest, TheSpecialBonusAppliesWhenTheTargetsShareIsBelowTheThreshold) {
    for (auto [hp, expected] : {std::pair{500, 1206}, std::pair{501, 603}}) {
        Field f;
        MemberSetup us;
        us.skills = "106|1";
        us.element = "p";
        auto& user = f.add(us);
        MemberSetup t;
        t.pos = 10;
        t.hp = hp;
        auto& target = f.add(t);
        ASSERT_TRUE(f.use(user, Finisher, target));
        EXPECT_EQ(user.data().fightAct->damageNums[0], expected) << hp;
    }
}

// The first heal records 50 although the ally at 990 can take only 10. In the second, the reducing
// buff sits on the caster: the ally is still given the full 40, while the caster gets 40 × 0.4 =
// 16, so the cut goes by who receives the heal.
TEST_F(SkillRulesTest, HealsAreRecordedInFullAndCappedOnTheUnit) {
    Field f;
    MemberSetup us;
    us.skills = "103|1,104|1";
    us.hp = 400;
    auto& user = f.add(us);
    MemberSetup ally = us;
    ally.pos = 2;
    ally.hp = 990;
    auto& mate = f.add(ally);
    ASSERT_TRUE(f.use(user, Heal, mate));
    EXPECT_EQ(user.data().fightAct->treatmentNums[0], 50);
    EXPECT_EQ(mate.data().hp(), 1000);
    // By hit points: 10 % of the caster's own 400, for the chosen ally first, then the others.
    BuffManager::instance().addBuff(user.data(), LessTreatment);  // −60 %
    ASSERT_TRUE(f.use(user, HealHp, mate));
    EXPECT_EQ(user.data().fightAct->accPosiID, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(user.data().fightAct->treatmentNums, (std::vector<std::int32_t>{40, 16}));
}

// The buff chance is set to 100 so that the draw can't hide the missing buff: the lookup really
// happens, finds nothing and leaves -1 in the record.
TEST_F(SkillRulesTest, ASkillNamingAMissingBuffStillHitsAndLandsNothing) {
    Value skills = skillTable();
    skills[std::to_string(Hit)].set("buffID", "999");
    skills[std::to_string(Hit)].set("buffRandom", "100");
    // The changed table goes in before the Field is made, so its units work with it from the
    // start.
    mf::config::ConfigManager::skill.init(skills);
    Field f;
    auto& user = f.add(MemberSetup{});
    MemberSetup t;
    t.pos = 10;
    auto& target = f.add(t);
    ASSERT_TRUE(f.use(user, Hit, target));
    EXPECT_GT(user.data().fightAct->damageNums[0], 0);
    EXPECT_EQ(user.data().fightAct->addBuffID[0], -1);
    EXPECT_EQ(target.data().buffDic.length(), 0u);
}

// The revival is accepted and names its target in the act, but the unit stays dead: using the
// skill does not itself give back any points.
TEST_F(SkillRulesTest, ARevivalChangesNoHitPoints) {
    Field f;
    MemberSetup us;
    us.skills = "105|1";
    auto& user = f.add(us);
    MemberSetup ally = us;
    ally.pos = 2;
    ally.hp = 0;
    auto& dead = f.add(ally);
    dead.data().setHp(0);
    ASSERT_TRUE(f.use(user, Revive, dead));
    EXPECT_EQ(user.data().fightAct->accPosiID, std::vector<std::int32_t>{2});
    EXPECT_TRUE(dead.data().isDead());
}

// A cooldown of 2 covers the two rounds after the use. Used in round 1, the skill is out in rounds
// 2 and 3 and back in round 4, with beforeRound doing the counting.
TEST_F(SkillRulesTest, CooldownsKeepASkillOutForItsRounds) {
    Field f;
    MemberSetup us;
    us.skills = "102|1,101|1";
    auto& user = f.add(us);
    MemberSetup t;
    t.pos = 10;
    t.hp = 100000;
    t.hpMax = 100000;
    auto& target = f.add(t);
    ASSERT_TRUE(f.use(user, Hit, target));
    EXPECT_FALSE(user.data().skillDic.has(Hit)) << "cd 0 never cools down";
    ASSERT_TRUE(f.use(user, Sweep, target));  // round 1, cd 2
    std::vector<bool> usable;
    for (int round = 2; round <= 4; ++round) {
        user.unitLogic().beforeRound();
        usable.push_back(!user.data().skillDic.has(Sweep));
    }
    EXPECT_EQ(usable, (std::vector<bool>{false, false, true}));
}

TEST_F(SkillRulesTest, TheGridNeighbourRuleGoesUpLeftRightDown) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(MathUtils::getSurroundNumByRC(4, 3, 3), (V{1, 3, 5, 7}));
    EXPECT_EQ(MathUtils::getSurroundNumByRC(0, 3, 3), (V{1, 3}));
    EXPECT_EQ(MathUtils::getSurroundNumByRC(8, 3, 3), (V{5, 7}));
    // With the last argument false the cells count from 1, so 3 is the top right corner, with 2 to
    // its left and 6 below. Counted from 0, cell 3 would have 0, 4 and 6 as neighbours.
    EXPECT_EQ(MathUtils::getSurroundNumByRC(3, 3, 3, false), (V{2, 6}));
}

// randomRangeCeil takes the upper end first and includes both ends, while randomRange leaves out
// its upper end. With even draws, 5000 tries miss a given number with a chance of 0.99^5000, so
// seeing all 100 is as good as certain.
TEST_F(SkillRulesTest, ChanceDrawsCoverBothEndsAndNothingElse) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 5000; ++i) {
        const auto r = MathUtils::instance().randomRangeCeil(100, 1);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        seen.insert(r);
        const auto k = MathUtils::instance().randomRange(0, 3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
