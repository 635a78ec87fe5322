// The battle driver: set-up, turn order, the loops, the end, skips, hand orders and replays.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "FightFixture.h"
#include "me/module/fight/BattleDriver.h"
#include "me/module/fight/BuffManager.h"
#include "me/module/fight/ReplayActs.h"
#include "platform/data/Json.h"

namespace {

using namespace fightfix;
using mf::BattleDriver;
using mf::BuffManager;
using mf::GameGlobal;

// Members by set-up; each gets its own pet kind so that the pet source can tell them apart.
struct Battle {
    // The position in this list identifies a member: entry i becomes pet kind 5000 + i in logic()
    // and again in pets(). Both have to see the same order, or a unit would get another one's
    // stats.
    std::vector<MemberSetup> setups;

    // Builds the fight data in the layout that beforeEnter reads, with the members under
    // startInfo.
    Value logic() const {
        Value members = Value::array();
        for (std::size_t i = 0; i < setups.size(); ++i)
            members.push(member(setups[i], static_cast<std::int32_t>(5000 + i)));
        return Value::object({{"startInfo", Value::object({{"members", members}})}});
    }
    // The source owns a copy of the set-ups as they are now, so it outlives this object and does
    // not know members added later.
    mf::UnitData::PetSource pets() const {
        std::map<std::string, MemberSetup> byId;
        for (std::size_t i = 0; i < setups.size(); ++i)
            byId[std::to_string(5000 + i)] = setups[i];
        return [byId](const std::string& id) {
            auto it = byId.find(id);
            // An unknown kind gives no pet, which is how a test gets a member the driver must
            // leave out.
            return it == byId.end() ? nullptr : petsOf(it->second)(id);
        };
    }
};

// A unit at full hit points. Its skills are a text of comma-separated entries such as
// "101|1,103|1"; the defaults of speed 10 and 1000 hit points are what the expected numbers below
// are worked out from.
MemberSetup unit(std::int32_t pos, std::string skills, std::int32_t speed = 10, std::int32_t hp = 1000) {
    MemberSetup s;
    s.pos = pos;
    s.skills = std::move(skills);
    s.speed = speed;
    s.hp = s.hpMax = hp;
    s.lev = 1;
    return s;
}

// A show that keeps every continuation, so a test decides when each step ends.
class HeldShow : public mf::FightShow {
  public:
    // Keeping the continuation instead of calling it halts the battle at the banner until drain()
    // runs it.
    void roundBanner(std::int32_t, std::function<void()> done) override { held.push_back(std::move(done)); }
    void startFightOne(const std::vector<mf::Unit*>&) override {}
    void showSkillPanel(mf::Unit&) override {}
    void startSkillShow(mf::Unit&, const mf::FightActData&, std::function<void()> done) override {
        held.push_back(std::move(done));
    }
    void breakOffShow() override { ++breaks; }
    // Ends the held steps one by one until none is left.
    void drain() {
        // A step is taken off the list before it is called, because the call may start the next
        // step and push onto the same list. It is also kept in done, so a test can call it a
        // second time.
        while (!held.empty()) {
            auto next = std::move(held.front());
            held.erase(held.begin());
            done.push_back(next);
            next();
        }
    }
    std::vector<std::function<void()>> held, done;
    int breaks = 0;
};

// Two fighters and a server record of two rounds with acts that can't be applied among them.
Value replayRecord(const Battle& b) {
    Value logic = b.logic();
    // init(1) has to come first: it makes room for one target, which the two lines after it write
    // at index 0.
    auto act = [](std::int32_t from, std::int32_t to, std::int32_t damage) {
        mf::FightActData a;
        a.attPosiID = from;
        a.skillID = Hit;
        a.init(1);
        a.accPosiID[0] = to;
        a.damageNums[0] = damage;
        return a.toValue();
    };
    // Names a target but has no damage number to go with it.
    Value shortLists = act(1, 10, 5);
    shortLists.set("damageNums", Value::array());
    Value noSkill = act(1, 10, 5);
    noSkill.set("skillID", 999);
    // Of the six acts in the first round just the first and the last can be applied. The others
    // have no unit at position 7 or 17, a list that is too short, or an unknown skill. Position 10
    // thus goes from 1000 to 900 and then 800, and position 1 to 970.
    logic.set("fightActs", Value::array({Value::array({act(1, 10, 100), act(7, 10, 100), act(1, 17, 100),
                                                       shortLists, noSkill, act(10, 1, 30)}),
                                         Value::array({act(1, 10, 100)})}));
    // The record says 777 for position 10 where the acts lead to 800, so a test can tell whether
    // the acts or the end record set the hit points. Position 1 agrees at 970.
    logic.set("endInfo",
              Value::object({{"members", Value::array({Value::object({{"posid", 1}, {"hp", 970}}),
                                                       Value::object({{"posid", 10}, {"hp", 777}})})}}));
    logic.set("result", 1);
    return logic;
}

// Holds one driver and collects the ends it reports. The number of entries in ends matters as much
// as their content, since a battle must report its end once.
class BattleDriverTest : public FightTest {
  protected:
    // Set up; the player side fights automatically unless `byHand`.
    BattleDriver& drive(const Battle& b, std::uint64_t seed = 1, mf::FightShow* show = nullptr,
                        bool byHand = false, const Value& logic = Value()) {
        // Each call replaces the driver, so a reference from an earlier call is dead afterwards;
        // whatever is needed from the first battle must be copied before the second.
        driver = std::make_unique<BattleDriver>(b.pets());
        driver->setSeed(seed);
        driver->setShow(show);
        // Set before beforeEnter, because a battle with an empty side already ends during set-up.
        driver->overFightCallBack = [this](const BattleDriver::End& e) { ends.push_back(e); };
        driver->beforeEnter(logic.isObject() ? logic : b.logic());
        // Turns start in enterScene, which the test calls itself, so this still takes effect for
        // the first one. The gap also lets a test add buffs.
        GameGlobal::AutoFight = !byHand;
        return *driver;
    }
    // Lists who acted in a round, by position and in turn order; at() throws if that round was not
    // played.
    std::vector<std::int32_t> actors(std::size_t round) const {
        std::vector<std::int32_t> out;
        for (const auto& a : driver->actionList().at(round))
            out.push_back(a->attPosiID);
        return out;
    }

    std::unique_ptr<BattleDriver> driver;
    std::vector<BattleDriver::End> ends;
};

TEST_F(BattleDriverTest, TurnsGoFirstAttackersFirstThenBySpeedWithTiesInListOrder) {
    // One round is enough to read the order, and 100000 hit points keep each unit alive through
    // it.
    GameGlobal::FightCountTotal = 1;
    auto& d = drive({{unit(1, "114|1", 10, 100000), unit(2, "114|1", 20, 100000), unit(3, "114|1", 5, 100000),
                      unit(10, "114|1", 20, 100000), unit(11, "114|1", 5, 100000)}});
    // Position 11 has speed 5 and stands last in the list, so without the buff it would act last.
    // Positions 2 and 10 share speed 20 and keep their list order, then come 1 with speed 10 and 3
    // with speed 5.
    BuffManager::instance().addBuff(d.teams().getUnitByPosID(11)->data(), FirstAttack);
    d.enterScene();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(actors(0), (std::vector<std::int32_t>{11, 2, 10, 1, 3}));
    EXPECT_EQ(ends[0].result, 0) << "the round limit is a loss";
}

TEST_F(BattleDriverTest, PoisonThatEmptiesASideEndsTheBattleBeforeAnyTurn) {
    struct Case {
        const char* what;
        bool poisonMine, poisonTheirs;
        std::int32_t result;
    } cases[] = {{"both sides fall: the player side is tested first", true, true, 0},
                 {"the enemy side falls", false, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends pile up over the cases, and the count below has to be about this one alone.
        ends.clear();
        auto& d = drive({{unit(1, "101|1", 10, 50), unit(10, "101|1", 10, 50)}});
        // The poison works at the start of the round, so it has to be in place before enterScene.
        if (c.poisonMine) BuffManager::instance().addBuff(d.teams().getUnitByPosID(1)->data(), Poison);
        if (c.poisonTheirs) BuffManager::instance().addBuff(d.teams().getUnitByPosID(10)->data(), Poison);
        // hpMax 50: 10 % is 5 a round; lower hit points so the first round's poison kills.
        for (auto& u : d.fighters())
            u->data().setHp(3);
        d.enterScene();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].result, c.result);
        // The first round is opened in the list before the poison kills, hence one round without
        // acts rather than none.
        ASSERT_EQ(d.actionList().size(), 1u);
        EXPECT_TRUE(d.actionList()[0].empty());
        EXPECT_EQ(platform::data::Json::stringify(BattleDriver::toValue(ends[0].actions)), "[[]]");
    }
}

TEST_F(BattleDriverTest, ASideWithoutALivingMemberEndsTheBattleAtSetUp) {
    auto dead = unit(10, "101|1");
    // The member is still placed with its 1000 maximum; it just has no hit points left.
    dead.hp = 0;
    // standing counts the living members of the player side: 2 in the first battle, and 0 in the
    // second although the enemy unit is alive.
    for (auto [b, result, standing] : {std::tuple{Battle{{unit(1, "101|1"), unit(2, "101|1"), dead}}, 1, 2},
                                       std::tuple{Battle{{unit(10, "101|1")}}, 0, 0}}) {
        ends.clear();
        // Built by hand and not through drive(), because the return value of beforeEnter is
        // checked here.
        driver = std::make_unique<BattleDriver>(b.pets());
        driver->overFightCallBack = [this](const BattleDriver::End& e) { ends.push_back(e); };
        EXPECT_FALSE(driver->beforeEnter(b.logic()));
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].result, result);
        EXPECT_EQ(ends[0].standing, standing);
        EXPECT_EQ(ends[0].actions.size(), 0u);
        driver->enterScene();
        EXPECT_EQ(ends.size(), 1u) << "no second end";
    }
}

TEST_F(BattleDriverTest, AUnitKilledEarlierInTheRoundStillHasItsEmptyAct) {
    GameGlobal::FightCountTotal = 1;
    // Speed 30 lets position 1 sweep both foes before they move. Position 10 has 100 hit points
    // and falls; position 11 survives, so the battle goes on and the fallen unit's turn still
    // comes up.
    auto& d = drive({{unit(1, "102|1", 30), unit(10, "101|1", 20, 100), unit(11, "101|1", 10, 100000)}});
    d.enterScene();
    const auto& round = d.actionList().at(0);
    ASSERT_EQ(actors(0), (std::vector<std::int32_t>{1, 10, 11}));
    EXPECT_EQ(round[0]->skillID, Sweep);
    EXPECT_EQ(round[0]->accPosiID.size(), 2u);
    // A turn without an action is recorded with skill -1 and no targets, so the round keeps one
    // act per unit.
    EXPECT_EQ(round[1]->skillID, -1);
    EXPECT_TRUE(round[1]->accPosiID.empty());
    // The upload carries exactly the ten fields of each act.
    const Value act = BattleDriver::toValue(ends.at(0).actions)[0][1];
    EXPECT_EQ(act.asObject().keys(),
              (std::vector<std::string>{"attPosiID", "skillID", "accPosiID", "damageNums", "treatmentNums",
                                        "isBoms", "addBuffID", "removeBuffIDs", "selfDamageNum",
                                        "selfTreatmentNum"}));
}

TEST_F(BattleDriverTest, ARefusedAutomaticChoiceEndsTheTurnInsteadOfStallingTheBattle) {
    // Three rounds show both sides of the rule: position 1 gets past its refused skill in the
    // second, while position 2 has no usable skill even in the third.
    GameGlobal::FightCountTotal = 3;
    // The revival has the top priority and no dead ally to take; the second unit's only skill is
    // not in the table.
    auto& d = drive({{unit(1, "105|1,114|1"), unit(2, "424242|1"), unit(10, "114|1", 10, 100000)}});
    d.enterScene();
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(d.actionList().size(), 3u);
    EXPECT_EQ(d.actionList()[0][0]->skillID, -1);
    EXPECT_EQ(d.actionList()[1][0]->skillID, Cool0) << "the rotation goes on";
    // The three units have the same speed and act in list order, so index 1 is position 2.
    EXPECT_EQ(d.actionList()[2][1]->skillID, -1);
}

TEST_F(BattleDriverTest, AutomaticPlayRotatesSkillsByPriorityAndPassesCoolingOnes) {
    // Six rounds cover the rotation twice.
    GameGlobal::FightCountTotal = 6;
    // Priorities: Sweep (20, cd 2), Hit (10), Cool0 (−5).
    auto& d = drive({{unit(1, "114|1,101|1,102|1", 10, 100000), unit(10, "114|1", 1, 1000000)}});
    d.fighters()[1]->data().hpMax = 1000000;
    d.enterScene();
    std::vector<std::int32_t> used;
    for (const auto& round : d.actionList())
        used.push_back(round.at(0)->skillID);
    // Sweep opens by priority and then cools for two rounds, in which Hit and Cool0 follow by
    // priority. It is ready again in round 4, so the cycle of three repeats although the skills
    // are listed in the opposite order.
    EXPECT_EQ(used, (std::vector<std::int32_t>{Sweep, Hit, Cool0, Sweep, Hit, Cool0}));
}

TEST_F(BattleDriverTest, OneSeedGivesOneBattle) {
    const Battle b{{unit(1, "101|1,102|1,107|1", 12), unit(2, "103|1,101|1", 9), unit(5, "113|1,101|1", 15),
                    unit(10, "101|1,108|1", 11), unit(12, "102|1,104|1", 9), unit(14, "101|1", 15)}};
    // A new driver fights each time, so the seed is the only input that differs between runs. The
    // latest end is at the back of ends, which is not cleared.
    auto run = [&](std::uint64_t seed) {
        drive(b, seed).enterScene();
        return platform::data::Json::stringify(BattleDriver::toValue(ends.back().actions));
    };
    const auto first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

// A driver reuses its act records from one battle to the next: a record that the result handed out
// is never reused under its holder, and a reused record starts as clean as a new one (also one a
// replay's unit left).
TEST_F(BattleDriverTest, ActRecordsAreReusedOnlyWhenNobodyElseHoldsThem) {
    const Battle b{{unit(1, "101|1,102|1,107|1", 12), unit(2, "103|1,101|1", 9), unit(5, "113|1,101|1", 15),
                    unit(10, "101|1,108|1", 11), unit(12, "102|1,104|1", 9), unit(14, "101|1", 15)}};
    auto text = [](const BattleDriver::ActionList& a) {
        return platform::data::Json::stringify(BattleDriver::toValue(a));
    };
    // Gives the reference text for a seed from a driver that has no earlier battle to take records
    // from.
    auto fresh = [&](std::uint64_t seed) {
        drive(b, seed).enterScene();
        return text(driver->actionList());
    };
    auto hitPoints = [](const BattleDriver& d) {
        std::vector<std::int32_t> hp;
        for (const auto& u : d.fighters())
            hp.push_back(u->data().hp());
        return hp;
    };
    const std::string first = fresh(42);
    const auto firstHp = hitPoints(*driver);
    const std::string second = fresh(43);
    const auto secondHp = hitPoints(*driver);
    // If both seeds gave the same battle, a record left over from one could not be noticed in the
    // other.
    ASSERT_NE(first, second);

    // One driver fights all the battles from here on, so it has old records to take from.
    BattleDriver reused(b.pets());
    // Keeping the ends also keeps hold of their act records, which the driver must then leave
    // alone.
    std::vector<BattleDriver::End> held;
    reused.overFightCallBack = [&](const BattleDriver::End& e) { held.push_back(e); };
    // The seeds alternate, so whatever a reused record kept from the battle before would show as a
    // difference.
    for (std::uint64_t seed : {42, 43, 42, 43}) {
        reused.setSeed(seed);
        reused.beforeEnter(b.logic());
        GameGlobal::AutoFight = true;
        reused.enterScene();
        EXPECT_EQ(text(reused.actionList()), seed == 42 ? first : second);
    }
    ASSERT_EQ(held.size(), 4u);
    // Read again after all four battles: a record overwritten by a later one would change an
    // earlier result here.
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(text(held[i].actions), i % 2 == 0 ? first : second) << "battle " << i;

    reused.overFightCallBack = nullptr;  // nobody holds them now: every record comes back
    held.clear();
    for (std::uint64_t seed : {43, 42}) {
        // Each battle's replay first, on the same driver: its units' records come back too.
        Value record = b.logic();
        record.set("fightActs", platform::data::Json::parse(seed == 42 ? first : second));
        // This flag makes the next battle a replay. It has to be cleared again before the
        // simulated battle that follows on the same driver.
        GameGlobal::isWatch = true;
        reused.beforeEnter(record);
        reused.enterScene();
        GameGlobal::isWatch = false;
        // A replay applies the recorded acts, so it must leave the same hit points as the battle
        // they came from.
        EXPECT_EQ(hitPoints(reused), seed == 42 ? firstHp : secondHp) << "replay of " << seed;
        reused.setSeed(seed);
        reused.beforeEnter(b.logic());
        GameGlobal::AutoFight = true;
        reused.enterScene();
        EXPECT_EQ(text(reused.actionList()), seed == 42 ? first : second);
    }
}

// Without a seed of its own a battle draws a fresh one, so two sessions fight different battles;
// its record keeps the seed, and the battle run again from that record is the same battle.
TEST_F(BattleDriverTest, EachBattleDrawsAFreshSeedThatItsRecordKeeps) {
    const Battle b{{unit(1, "101|1,102|1,107|1", 12), unit(2, "103|1,101|1", 9), unit(5, "113|1,101|1", 15),
                    unit(10, "101|1,108|1", 11), unit(12, "102|1,104|1", 9), unit(14, "101|1", 15)}};
    // Like drive(), but with no call to setSeed, so the seed comes from the fight data or is drawn
    // anew.
    const auto fresh = [&](const Value& logic) {
        driver = std::make_unique<BattleDriver>(b.pets());
        driver->overFightCallBack = [this](const BattleDriver::End& e) { ends.push_back(e); };
        driver->beforeEnter(logic);
        GameGlobal::AutoFight = true;
        driver->enterScene();
        return platform::data::Json::stringify(BattleDriver::toValue(ends.back().actions));
    };
    const Value given = b.logic();
    const std::string first = fresh(given);
    const std::uint64_t firstSeed = driver->seed();
    // Taken now, because the next call of fresh replaces the driver.
    const Value record = driver->record();
    EXPECT_EQ(record["seed"].toInt(), static_cast<std::int64_t>(firstSeed));
    EXPECT_FALSE(given.has("seed")) << "the caller's fight data is left as it was";
    fresh(given);
    EXPECT_NE(driver->seed(), firstSeed) << "another session, another seed";
    EXPECT_EQ(fresh(record), first) << "the record's seed gives its battle again";
    EXPECT_EQ(driver->seed(), firstSeed);
    // A seed given as text, as a server would send it.
    Value asText = b.logic();
    asText.set("seed", std::to_string(firstSeed));
    EXPECT_EQ(fresh(asText), first);
}

TEST_F(BattleDriverTest, AReplayOfASimulatedBattleEndsInTheSameState) {
    const Battle b{{unit(1, "101|1,102|1,107|1", 12), unit(2, "103|1,101|1", 9), unit(5, "113|1,108|1", 15),
                    unit(10, "101|1,112|1", 11), unit(12, "102|1,104|1", 9), unit(14, "101|1,106|1", 15)}};
    auto& sim = drive(b, 9);
    // These buffs are added after set-up and are not part of the fight data, so the replay below
    // has to be given the same two by hand.
    BuffManager::instance().addBuff(sim.teams().getUnitByPosID(1)->data(), Sputter);
    BuffManager::instance().addBuff(sim.teams().getUnitByPosID(12)->data(), Counter);
    sim.enterScene();
    ASSERT_EQ(ends.size(), 1u);
    // The real final hit points serve as the end record, which the replay is then compared with.
    Value endMembers = Value::array();
    for (const auto& u : sim.fighters())
        endMembers.push(Value::object({{"posid", u->data().posID}, {"hp", u->data().hp()}}));
    Value logic = b.logic();
    logic.set("fightActs", BattleDriver::toValue(ends[0].actions));
    logic.set("endInfo", Value::object({{"members", endMembers}}));
    // The result is given as text here, while replayRecord gives a number; a replay takes either.
    logic.set("result", std::to_string(ends[0].result));
    // Read before drive() replaces the driver that sim refers to.
    const std::size_t rounds = sim.actionList().size();

    GameGlobal::isWatch = true;
    auto& replay =
        drive(b, 12345, nullptr, false, logic);  // another seed: a replay draws nothing that counts
    BuffManager::instance().addBuff(replay.teams().getUnitByPosID(1)->data(), Sputter);
    BuffManager::instance().addBuff(replay.teams().getUnitByPosID(12)->data(), Counter);
    replay.enterScene();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].result, ends[0].result);
    EXPECT_EQ(replay.round(), static_cast<std::int32_t>(rounds));
    // The list should be empty; each entry is reported by itself to show which unit went astray.
    for (const auto& m : replay.replayMismatches())
        ADD_FAILURE() << "position " << m.posid << ": replayed " << m.replayed << ", recorded " << m.recorded;
}

TEST_F(BattleDriverTest, AReplaySkipsActsItCannotApplyAndLeavesHitPointsAsTheActsMadeThem) {
    const Battle b{{unit(1, "101|1"), unit(10, "101|1")}};
    const Value logic = replayRecord(b);
    // The acts taken by the driver, or given as taken with the reply.
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "given" : "taken by the driver");
        GameGlobal::isWatch = true;
        ends.clear();
        driver = std::make_unique<BattleDriver>(b.pets());
        driver->overFightCallBack = [this](const BattleDriver::End& e) { ends.push_back(e); };
        // With acts given, the driver uses those; with a null pointer it takes them from the fight
        // data itself. Both ways must skip the same acts.
        driver->beforeEnter(logic,
                            given ? std::make_shared<const mf::ReplayActs>(logic["fightActs"]) : nullptr);
        driver->enterScene();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].result, 1);
        EXPECT_EQ(driver->round(), 2);
        // Position 10 is the one mismatch, 800 against 777. Position 1 ends at 970 both ways and
        // is not listed.
        ASSERT_EQ(driver->replayMismatches().size(), 1u);
        EXPECT_EQ(driver->replayMismatches()[0].replayed, 800);
        EXPECT_EQ(driver->replayMismatches()[0].recorded, 777);
        // The end records are used only by a skip.
        EXPECT_EQ(driver->teams().getUnitByPosID(10)->data().hp(), 800);
        EXPECT_EQ(driver->teams().getUnitByPosID(1)->data().hp(), 970);
    }
}

// A record of no rounds plays none: no banner, no upkeep (the poison bites nobody), its result.
TEST_F(BattleDriverTest, AReplayOfNoRoundsPlaysNone) {
    GameGlobal::isWatch = true;
    HeldShow show;
    const Battle b{{unit(1, "101|1"), unit(10, "101|1")}};
    Value logic = b.logic();
    logic.set("fightActs", Value::array());
    logic.set("result", "1");
    auto& d = drive(b, 1, &show, false, logic);
    // Ten percent of 1000 would cost 100 hit points in the first round's upkeep, so 1000 at the
    // end shows that no round began.
    BuffManager::instance().addBuff(d.teams().getUnitByPosID(10)->data(), Poison);
    d.enterScene();
    show.drain();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_EQ(d.round(), 0);
    EXPECT_TRUE(show.done.empty()) << "no round banner";
    EXPECT_EQ(d.teams().getUnitByPosID(10)->data().hp(), 1000);
}

TEST_F(BattleDriverTest, SkippingAReplayEndsItAtOnceWithItsEndRecordsAndResult) {
    GameGlobal::isWatch = true;
    HeldShow show;
    const Battle b{{unit(1, "101|1"), unit(10, "101|1")}};
    auto& d = drive(b, 1, &show, false, replayRecord(b));
    // The show holds the banner, so the replay is stopped in round 1 before any act is applied.
    d.enterScene();
    // Pausing a replay skips it: the end records are written over the units, hence 777 instead of
    // the 800 that playing the acts would give.
    d.pause();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_EQ(d.teams().getUnitByPosID(10)->data().hp(), 777);
    // The held banner's continuation comes after the end and must not start a round or report
    // again.
    show.drain();
    EXPECT_EQ(d.round(), 1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(BattleDriverTest, ALateContinuationNeverEndsTheBattleTwice) {
    HeldShow show;
    // Position 1 is faster and its one hit is enough for 100 hit points, so the battle is over
    // within a round.
    auto& d = drive({{unit(1, "101|1", 20), unit(10, "101|1", 10, 100)}}, 1, &show);
    d.enterScene();
    show.drain();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    // Each step has already been run by drain(), so this calls it a second time, after the battle
    // has ended.
    for (auto& late : show.done)
        late();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(d.actionList().size(), 1u);
}

TEST_F(BattleDriverTest, HandOrdersWaitForTheTapAndTheSkipLetsTheUnitPlayOn) {
    // Position 1 is the faster unit and fights by hand, so the battle stops at its turn. Without a
    // show the other steps finish at once.
    auto& d = drive({{unit(1, "101|1,103|1", 20, 100000), unit(10, "114|1", 10, 100000)}}, 1, nullptr, true);
    d.enterScene();
    ASSERT_NE(d.currentUnit(), nullptr);
    EXPECT_EQ(d.currentUnit()->data().posID, 1) << "waits for the player";
    // A tap needs a chosen skill and a target which that skill allows; until both fit, the turn
    // stays open and nothing is recorded.
    d.tapCell(10);
    EXPECT_EQ(d.currentUnit()->data().posID, 1) << "no skill chosen yet";
    d.selectSkill(Heal);
    d.tapCell(10);
    EXPECT_EQ(d.currentUnit()->data().posID, 1) << "a heal can't go to a foe";
    d.selectSkill(Hit);
    // This one tap ends the turn, lets the foe play its own and carries the battle on to round 2,
    // where it waits for an order again.
    d.tapCell(10);
    ASSERT_EQ(d.actionList()[0][0]->skillID, Hit);
    EXPECT_EQ(d.round(), 2);
    EXPECT_EQ(d.currentUnit()->data().posID, 1) << "the next round's order";
    // Plays out the waiting turn and the rest at once. With 100000 hit points a side nobody falls,
    // so it runs to the limit of 30 rounds.
    d.pause();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(d.actionList().size(), 30u);
    EXPECT_EQ(d.actionList()[1][0]->skillID, Hit) << "played on automatically, by priority";
    // The skip must not leave the global flags switched on, or the next battle would start in
    // automatic play.
    EXPECT_FALSE(GameGlobal::AutoFight);
    EXPECT_FALSE(GameGlobal::SkipFight);
}

TEST_F(BattleDriverTest, ASkipDuringTheBannerRunsTheRestAtOnceWithoutGrowingTheStack) {
    // If each turn called the next one, this many rounds would nest far too deep, so the driver
    // has to loop. The units have just a heal, so nobody falls and each round is played.
    GameGlobal::FightCountTotal = 20000;
    HeldShow show;
    auto& d =
        drive({{unit(1, "103|1"), unit(2, "103|1"), unit(10, "103|1"), unit(11, "103|1")}}, 1, &show, true);
    d.enterScene();
    ASSERT_EQ(show.held.size(), 1u) << "the first banner";
    d.pause();
    EXPECT_EQ(show.breaks, 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(d.actionList().size(), 20000u);
    // Even the last round has an act from each of the four units, so the skip did not cut rounds
    // short.
    EXPECT_EQ(d.actionList().back().size(), 4u);
    show.drain();  // the banner that the skip overtook
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(BattleDriverTest, MembersThatCantBePlacedAreLeftOut) {
    // Position 10 is already taken by the unit before it in the list, so this second one finds no
    // place.
    auto twice = unit(10, "101|1");
    auto outside = unit(19, "101|1");
    Battle b{{unit(1, "101|1"), unit(10, "101|1"), twice, outside}};
    // Taken before the last member is added, so the source has kinds 5000 to 5003 and knows
    // nothing of 5004.
    auto pets = b.pets();
    b.setups.push_back(unit(2, "101|1"));  // its kind is not in the catalog
    driver = std::make_unique<BattleDriver>(pets);
    EXPECT_TRUE(driver->beforeEnter(b.logic()));
    // Of five members two remain: position 1 and the first unit at position 10. Leaving the others
    // out does not stop the battle from being set up.
    EXPECT_EQ(driver->fighters().size(), 2u);
}

TEST_F(BattleDriverTest, AMemberAboveItsMostHitPointsStartsAtThem) {
    auto strong = unit(1, "101|1");
    // unit() made the maximum 1000 as well; raising hp alone puts the member above it, and set-up
    // brings it back down to 1000.
    strong.hp = 5000;
    auto& d = drive({{strong, unit(10, "101|1")}});
    EXPECT_EQ(d.teams().getUnitByPosID(1)->data().hp(), 1000);
}

// A member's fields are read by name whatever their order; numbers may come as texts, a missing
// field counts 0 (or no text).
TEST_F(BattleDriverTest, AMembersFieldsAreReadByNameInAnyOrder) {
    const auto pets = petsOf(MemberSetup{});
    const Value given = Value::object({{"currHomePoint", 7},
                                       {"category", "2"},
                                       {"phases", "3"},
                                       {"node", 4},
                                       {"star", 5},
                                       {"speed", 6},
                                       {"name", "late"},
                                       {"level", 12},
                                       {"maxhp", 900},
                                       {"hp", "800"},
                                       {"posid", 11},
                                       {"id", 3001}});
    // The hit points of 800 come before the maximum would be known to a reader going by a fixed
    // order, and hp and phases are texts.
    const auto d = mf::UnitData::create(given, mf::UnitType::Monster, pets);
    ASSERT_TRUE(d);
    EXPECT_EQ(std::tuple(d->id, d->posID, d->hpMax, d->hp(), d->lev, d->speed(), d->name),
              std::tuple(3001, 11, 900, 800, 12, 6, std::string("late")));
    // The remaining fields land on the pet record, with star stored as currStar; category stays a
    // text while phases becomes a number.
    EXPECT_EQ(std::tuple(d->petVo->currStar, d->petVo->node, d->petVo->phases, d->petVo->category,
                         d->petVo->currHomePoint),
              std::tuple(5, 4, 3, std::string("2"), 7));

    // Without a maximum the limit is 0, and since hit points are held to it, the given 10 becomes
    // 0 too.
    const auto bare = mf::UnitData::create(Value::object({{"id", 3001}, {"posid", 2}, {"hp", 10}}),
                                           mf::UnitType::Hero, pets);
    ASSERT_TRUE(bare);
    EXPECT_EQ(std::tuple(bare->hpMax, bare->hp(), bare->lev, bare->speed(), bare->name),
              std::tuple(0, 0, 0, 0, std::string()));
    EXPECT_EQ(std::tuple(bare->petVo->currStar, bare->petVo->category, bare->petVo->currHomePoint),
              std::tuple(0, std::string(), 0));
}

}  // namespace
