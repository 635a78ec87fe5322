// Buffs: landing, stacking, removal, round-start and round-end effects, and the sums.

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "me/module/fight/BuffManager.h"
#include "me/module/fight/UnitAttributeType.h"

#include <tuple>

namespace {

using namespace fightfix;
using mf::BuffManager;

// Tests that need units build their own Field, land buffs through the shared BuffManager and read
// the result from the unit's data: its values, its counters and the keepCount in buffDic. Time
// passes only when a test calls beforeRound and afterRound itself, so each count can be checked
// between steps.
class BuffRulesTest : public FightTest {
  protected:
    // The fixture's buffs and one more.
    static void addRow(std::int32_t id, std::int32_t type, const std::string& act, std::int32_t keep = 3) {
        // Starting from the fixture's table keeps its named buffs usable next to the added row.
        Value t = buffTable();
        t.set(std::to_string(id), buff(id, type, act, keep));
        mf::config::ConfigManager::skill.init(t);
    }
    BuffManager& buffs = BuffManager::instance();
};

TEST_F(BuffRulesTest, StandingEffectsStackAndComeOffAgain) {
    Field f;
    auto& u = f.add(MemberSetup{}).data();
    ASSERT_TRUE(buffs.addBuff(u, AttrValue));
    ASSERT_TRUE(buffs.addBuff(u, AttrValue2));
    // AttrValue and AttrValue2 each add 10 to the base attack of 100. Taking one off must leave
    // the other's 10 in place.
    EXPECT_EQ(u.attack(), 120);
    ASSERT_TRUE(buffs.removeBuff(u, AttrValue));
    EXPECT_EQ(u.attack(), 110);

    ASSERT_TRUE(buffs.addBuff(u, Sputter));
    ASSERT_TRUE(buffs.addBuff(u, Sputter2));
    // The two shares add up as 50 + 30, so 30 is left once Sputter goes.
    EXPECT_EQ(u.sputterDamage, 80);
    buffs.removeBuff(u, Sputter);
    EXPECT_EQ(u.sputterDamage, 30);

    struct Counter {
        std::int32_t buff;
        std::int32_t mf::UnitData::*count;
    } counters[] = {{Immune, &mf::UnitData::isImmune}, {AvoidInjury, &mf::UnitData::isAvoidInjury},
                    {Chaos, &mf::UnitData::isChaos},   {FirstAttack, &mf::UnitData::isFirstAttack},
                    {Stop, &mf::UnitData::isStop},     {Frozen, &mf::UnitData::isFrozen}};
    // Each effect is a count that goes from 0 to 1 and back. The removal at the end of each pass
    // matters for the next one: Immune comes first, and while it is on, a bad buff such as Chaos
    // would be refused.
    for (const auto& c : counters) {
        SCOPED_TRACE(c.buff);
        ASSERT_TRUE(buffs.addBuff(u, c.buff));
        EXPECT_EQ(u.*c.count, 1);
        ASSERT_TRUE(buffs.removeBuff(u, c.buff));
        EXPECT_EQ(u.*c.count, 0);
    }
    EXPECT_FALSE(buffs.removeBuff(u, Immune)) << "a buff the unit lacks";
    EXPECT_FALSE(buffs.addBuff(u, 999)) << "a buff the table lacks";
}

TEST_F(BuffRulesTest, RelandingOnlyRestartsTheCountAndDrawsNothing) {
    Field f;
    auto& u = f.add(MemberSetup{}).data();
    ASSERT_TRUE(buffs.addBuff(u, AtkRange));
    const auto attack = u.attack();
    EXPECT_GE(attack, 105);
    EXPECT_LE(attack, 115);
    // The count is lowered by hand so that the restart to 3 shows. The attack must stay at the
    // amount drawn by the first landing, somewhere from 5 to 15 above 100.
    u.buffDic.get(AtkRange)->keepCount = 1;
    ASSERT_TRUE(buffs.addBuff(u, AtkRange));
    EXPECT_EQ(u.attack(), attack);
    EXPECT_EQ(u.buffDic.get(AtkRange)->keepCount, 3);
}

// A removal takes off the whole share of the battle-start value that the landing added, even
// where a setter's limit cut the landing.
TEST_F(BuffRulesTest, RemovalTakesOffTheWholeShareTheLandingAdded) {
    constexpr std::int32_t HpHalf = 40;
    addRow(HpHalf, mf::BuffType::Good, "1:1,50");
    const struct {
        const char* name;
        std::int32_t buff;
        std::int32_t before, landed, changedTo, removed;
    } cases[] = {
        // −50 % of a defence of 100 that has fallen to 10: set to 0, removed to 50.
        {"defence stopped at 0", DefDown, 10, 0, 0, 50},
        {"defence not cut", DefDown, 100, 50, 50, 100},
        // +50 % of 1000 on 900 hit points: capped at 1000, removed to 500.
        {"hit points capped", HpHalf, 900, 1000, 1000, 500},
        // +20 % of 1000, taken off again after a hit: the removal may kill.
        {"hit points, then hurt", HpPer, 100, 300, 150, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        MemberSetup s;
        // This fixes the battle-start defence at 100, so DefDown's share is 50 whatever the
        // current defence is set to below.
        s.defense = 100;
        auto& u = f.add(s).data();
        const bool hp = c.buff != DefDown;
        const auto value = [&] { return hp ? u.hp() : u.defense(); };
        const auto set = [&](std::int32_t v) { hp ? u.setHp(v) : u.setDefense(v); };
        set(c.before);
        ASSERT_TRUE(buffs.addBuff(u, c.buff));
        EXPECT_EQ(value(), c.landed);
        set(c.changedTo);
        // The share is not trimmed to what the landing really changed. Defence 10 lost only 10 on
        // its way to 0 but gets 50 back; hit points of 900 gained only 100 up to the cap but lose
        // 500; 150 less the 200 landed earlier gives -50.
        ASSERT_TRUE(buffs.removeBuff(u, c.buff));
        EXPECT_EQ(value(), c.removed);
    }
}

TEST_F(BuffRulesTest, ImmuneAndFrozenUnitsRefuseBadBuffsAndFrozenOnesKeepTheirGoodOnes) {
    Field f;
    auto& u = f.add(MemberSetup{}).data();
    ASSERT_TRUE(buffs.addBuff(u, Immune));
    EXPECT_FALSE(buffs.addBuff(u, Poison));
    EXPECT_TRUE(buffs.addBuff(u, AttrValue));
    ASSERT_TRUE(buffs.removeBuff(u, Immune));
    ASSERT_TRUE(buffs.addBuff(u, Frozen));
    EXPECT_FALSE(buffs.addBuff(u, Poison));
    ASSERT_TRUE(buffs.addBuff(u, Regen));
    // While the unit is frozen, each good buff that refuses to go is reported as -1 in place of
    // its id, here for AttrValue and Regen, and the attack keeps its bonus.
    EXPECT_EQ(buffs.removeAllGoodBuff(u), (std::vector<std::int32_t>{-1, -1}));
    EXPECT_EQ(u.attack(), 110);
    // Frozen is itself a bad buff and does not block its own removal. Once it is gone, the same
    // call for good buffs returns their ids in landing order.
    EXPECT_EQ(buffs.removeAllBadBuff(u), std::vector<std::int32_t>{Frozen});
    EXPECT_EQ(buffs.removeAllGoodBuff(u), (std::vector<std::int32_t>{AttrValue, Regen}));
}

TEST_F(BuffRulesTest, PoisonHurtsAtRoundStartsWhileItLasts) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    auto& u = unit.data();
    ASSERT_TRUE(buffs.addBuff(u, Poison));  // 10 % of 1000, keepCount 2, landed in round 1
    ASSERT_TRUE(buffs.addBuff(u, Regen));   // +30 at round ends, keepCount 2
    unit.afterRound();                      // end of round 1
    EXPECT_EQ(u.hp(), 1000) << "capped";
    std::vector<std::int32_t> hp;
    // Counts fall at round starts. At the start of round 2 both go from 2 to 1 and the poison
    // hurts; at the start of round 3 they run out, so the poison does not hurt again and no
    // regeneration follows.
    for (int round = 2; round <= 3; ++round) {
        unit.beforeRound();
        hp.push_back(u.hp());
        unit.afterRound();
        hp.push_back(u.hp());
    }
    // Round 2: poison −100, regeneration +30; round 3: both gone.
    EXPECT_EQ(hp, (std::vector<std::int32_t>{900, 930, 930, 930}));
    EXPECT_EQ(u.buffDic.length(), 0u);
}

TEST_F(BuffRulesTest, AFrozenUnitStillTakesPoisonAndVulnerabilityAddsToIt) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    buffs.addBuff(unit.data(), Poison);
    buffs.addBuff(unit.data(), AddDamage);
    // Frozen has to land last, since a frozen unit would refuse the two bad buffs. The poison's
    // 100 grows by half to 150, which leaves 850.
    buffs.addBuff(unit.data(), Frozen);
    unit.beforeRound();
    EXPECT_EQ(unit.data().hp(), 850);
}

TEST_F(BuffRulesTest, DeadUnitsTakeNoPoisonAndRegenerationNeverRevives) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    buffs.addBuff(unit.data(), Poison);
    buffs.addBuff(unit.data(), Regen);
    // The buffs land while the unit is alive, then it dies. If regeneration still ran, -20 + 30
    // would bring the unit back with 10 hit points.
    unit.data().setHp(-20);
    unit.beforeRound();
    unit.afterRound();
    EXPECT_EQ(unit.data().hp(), -20);
    EXPECT_TRUE(unit.data().isDead());
}

TEST_F(BuffRulesTest, AGoodBuffThatExpiresWhileFrozenGoesAtTheNextChance) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    auto& u = unit.data();
    buffs.addBuff(u, GoodFrozen);  // +10 attack, keepCount 1
    buffs.addBuff(u, Frozen);      // keepCount 1 as well, landed after it
    unit.beforeRound();            // the good buff's turn comes first: refused, the freeze then goes
    ASSERT_TRUE(u.buffDic.has(GoodFrozen));
    EXPECT_EQ(u.buffDic.get(GoodFrozen)->keepCount, 0);
    EXPECT_EQ(u.isFrozen, 0);
    // The refused removal left the buff at a count of 0, still giving its 10 attack. With the
    // freeze gone, this round start can take it off.
    unit.beforeRound();
    EXPECT_FALSE(u.buffDic.has(GoodFrozen));
    EXPECT_EQ(u.attack(), 100);
}

TEST_F(BuffRulesTest, BuffsThatRunOutTogetherAllGoAtOneRoundStart) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    auto& u = unit.data();
    // Landed in this order: two of one round, then one of two; each adds to the attack.
    for (auto [id, add, keep] : {std::tuple{42, 10, 1}, std::tuple{43, 20, 1}, std::tuple{44, 40, 2}}) {
        // Each row is added just before its buff lands, so the landing does not depend on later
        // addRow calls.
        addRow(id, mf::BuffType::Good, "2:2," + std::to_string(add), keep);
        ASSERT_TRUE(buffs.addBuff(u, id));
    }
    ASSERT_EQ(u.attack(), 170);
    // Buffs 42 and 43 are neighbours in landing order and end in the same pass, so removing the
    // first must not make the pass skip the second. The attack drops from 170 by 10 + 20 to 140.
    unit.beforeRound();
    EXPECT_FALSE(u.buffDic.has(42));
    EXPECT_FALSE(u.buffDic.has(43));
    ASSERT_TRUE(u.buffDic.has(44));
    EXPECT_EQ(u.buffDic.get(44)->keepCount, 1);
    EXPECT_EQ(u.attack(), 140);
    unit.beforeRound();
    EXPECT_EQ(u.buffDic.length(), 0u);
    EXPECT_EQ(u.attack(), 100);
}

TEST_F(BuffRulesTest, ABuffOfNoCountLastsToTheEnd) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    // A keep of 0 in the row means no limit. That differs from a count that has fallen to 0, as
    // with GoodFrozen above, which marks a buff as due to go.
    addRow(40, mf::BuffType::Good, "2:2,1", 0);
    ASSERT_TRUE(buffs.addBuff(unit.data(), 40));
    for (int i = 0; i < 10; ++i)
        unit.beforeRound();
    EXPECT_TRUE(unit.data().buffDic.has(40));
}

TEST_F(BuffRulesTest, TheSumsOfASkillHitFollowTheirBuffs) {
    Field f;
    auto& unit = f.add(MemberSetup{});
    auto& u = unit.data();
    // Without buffs the amount is taken as it is; a heal never takes hit points away.
    for (auto [amount, heal, expected] : {std::tuple{100, false, 100}, std::tuple{-5, false, -5},
                                          std::tuple{100, true, 100}, std::tuple{-5, true, 0}}) {
        EXPECT_EQ(buffs.handlerDamageByBuff(u, amount, heal), expected) << amount << " heal " << heal;
        EXPECT_EQ(unit.buffLogic().getCounterattackDamage(amount), 0);
    }
    buffs.addBuff(u, LessTreatment);
    // LessTreatment takes 60 off a heal of 100.
    EXPECT_EQ(buffs.handlerDamageByBuff(u, 100, true), 40);
    buffs.addBuff(u, AddDamage);
    // Half more on 101 is 151.5, and the fraction is dropped. LessTreatment is still on but leaves
    // damage alone.
    EXPECT_EQ(buffs.handlerDamageByBuff(u, 101), 151);
    addRow(41, mf::BuffType::Bad, "11:150");
    buffs.addBuff(u, 41);
    EXPECT_EQ(buffs.handlerDamageByBuff(u, 100, true), 0) << "a reduction above the heal is no loss";
    buffs.addBuff(u, CounterRange);
    // The counterattack amount is drawn from a range, so only its bounds can be checked.
    const auto counter = unit.buffLogic().getCounterattackDamage(100);
    EXPECT_GE(counter, 10);
    EXPECT_LE(counter, 30);
    buffs.addBuff(u, SaAttackUp);
    // The result is the extra amount alone, 20 on an attack of 200, not the raised total.
    EXPECT_EQ(unit.buffLogic().getSaAttNum(200), 20);
}

TEST_F(BuffRulesTest, ASkillsBuffChanceFallsOnlyForTheTargetThatResists) {
    // Chancy lands the stat loss at 50 % on all foes; the first resists it by half.
    std::int32_t landed[3] = {0, 0, 0};
    Field f;
    MemberSetup us;
    us.skills = "113|1";
    auto& user = f.add(us);
    for (std::int32_t pos : {10, 11, 12}) {
        MemberSetup t;
        t.pos = pos;
        f.add(t);
    }
    buffs.addBuff(f.teams.getUnitByPosID(10)->data(), AddImmunePro);
    // At 50 % the expected count over 400 uses is 200, and at half that chance 100. The tolerances
    // are more than four standard deviations wide, so chance alone will hardly fail the test.
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(f.use(user, Chancy, *f.teams.getUnitByPosID(10)));
        for (int k = 0; k < 3; ++k) {
            if (user.data().fightAct->addBuffID[static_cast<std::size_t>(k)] == DefDown) ++landed[k];
            // Taking the buff off after each use gives the next one the same start. Where it did
            // not land, the call just returns false.
            buffs.removeBuff(f.teams.getUnitByPosID(10 + k)->data(), DefDown);
        }
    }
    EXPECT_NEAR(landed[0], 100, 40);
    EXPECT_NEAR(landed[1], 200, 50);
    EXPECT_NEAR(landed[2], 200, 50);
}

TEST_F(BuffRulesTest, StrippingRemovesTheTargetsGoodBuffsAndCleansingTheBadOnesBeforeLanding) {
    Field f;
    MemberSetup us;
    us.skills = "108|1,109|1";
    auto& user = f.add(us);
    MemberSetup t;
    t.pos = 10;
    auto& foe = f.add(t);
    buffs.addBuff(foe.data(), AttrValue);
    buffs.addBuff(foe.data(), Poison);
    buffs.addBuff(foe.data(), Regen);
    ASSERT_TRUE(f.use(user, Strip, foe));
    // Slot 0 belongs to the first target and lists the removed ids in landing order. Poison lies
    // between the two good buffs and must be passed over.
    EXPECT_EQ(user.data().fightAct->removeBuffIDs[0], (std::vector<std::int32_t>{AttrValue, Regen}));
    EXPECT_TRUE(foe.data().buffDic.has(Poison));

    buffs.addBuff(user.data(), Chaos);
    ASSERT_TRUE(f.use(user, Cleanse, user));
    EXPECT_EQ(user.data().fightAct->removeBuffIDs[0], std::vector<std::int32_t>{Chaos});
}

TEST_F(BuffRulesTest, ActionTextsReadTheirCodeAndArguments) {
    struct Case {
        const char* text;
        std::int32_t code;
        std::vector<std::string> args;
    } cases[] = {{"5:10,20", 5, {"10", "20"}}, {"5", 5, {}}, {"5:1:2", 5, {}}, {"", 0, {}}};
    for (const auto& c : cases) {
        // A new object for each case keeps arguments from an earlier text out of the next. A text
        // with a second colon keeps its code but yields no arguments.
        mf::config::ActionConfig a;
        a.readConfig(c.text);
        EXPECT_EQ(a.code(), c.code) << c.text;
        EXPECT_EQ(a.args, c.args) << c.text;
    }
    // The bar splits the text into "1:2" and "3". An empty text gives an empty list, not one
    // action with code 0.
    EXPECT_EQ(mf::config::ActionConfig::readActions("1:2|3").size(), 2u);
    EXPECT_TRUE(mf::config::ActionConfig::readActions("").empty());
}

}  // namespace
