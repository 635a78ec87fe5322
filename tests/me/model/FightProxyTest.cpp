// The arena record and the fight proxy's team checks.

#include <gtest/gtest.h>

#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRace.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/VoServices.h"
#include "me/model/vo/map/DragMap.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::FightProxy;
using me::model::vo::DragRace;
using platform::data::Value;

TEST(DragRaceTest, RegainedStaminaStaysWithinZeroAndTheMaximum) {
    struct Case {
        double secondsBack;
        std::int32_t expected;
    };
    // One point comes back for every full 300 seconds since arenasTs: 1000 / 300 gives 3 and 299
    // gives 0. 20000 / 300 would be 66 and is cut to the maximum of 50, while a time 600 seconds
    // before the record counts 0 instead of -2.
    const Case cases[] = {{1000, 3}, {20000, 50}, {299, 0}, {-600, 0}};
    DragRace race;
    race.arenasTs = 100000;
    for (const auto& c : cases)
        EXPECT_EQ(race.DayLeftPhysicalPoint(100000 + c.secondsBack, 300, 50), c.expected) << c.secondsBack;
}

TEST(DragRaceTest, AReplyWithoutTheTimestampKeepsTheStamina) {
    DragRace race;
    race.arenasTs = 5000;
    // Three replies carry no usable number: the key is absent, its value is nil, or its text is
    // not numeric. Each leaves 5000 in place, and the 7000 at the end replaces it.
    race.takeArenasTs(Value::object({{"grade", 3}}));
    EXPECT_EQ(race.arenasTs, 5000);
    race.takeArenasTs(Value::object({{"arenasTs", Value()}}));
    EXPECT_EQ(race.arenasTs, 5000);
    race.takeArenasTs(Value::object({{"arenasTs", "junk"}}));
    EXPECT_EQ(race.arenasTs, 5000);
    race.takeArenasTs(Value::object({{"arenasTs", 7000}}));
    EXPECT_EQ(race.arenasTs, 7000);
}

TEST(DragRaceTest, GateRecordsKeepTheBestStarsAndCountEveryChallenge) {
    DragRace race;
    // Gate 4 gets 3 stars and then 2, so 3 stays while its challenge count reaches 2. Gate 5 is
    // recorded without a star argument, which stores 0 stars and still counts. Grades are keyed by
    // the gate as text, the day's counts by its number.
    race.RefreshArenaRecord(4, 3);
    race.RefreshArenaRecord(4, 2);
    race.RefreshArenaRecord(5);
    race.RefreshArenaRecord(5);
    EXPECT_EQ(race.arenasGrade.at("4"), 3);
    EXPECT_EQ(race.arenasGrade.at("5"), 0);
    EXPECT_EQ(race.TotalStarNUM(), 3);
    EXPECT_EQ(race.getArenasDayChallengeCount(), (std::map<std::int32_t, std::int32_t>{{4, 2}, {5, 2}}));
}

TEST(DragRaceTest, AGateBelongsToItsIslandOfThirty) {
    // Gates count from 1, so 30 is the last gate of island 1 and 31 the first of island 2.
    EXPECT_EQ(DragRace::islandOfGate(30), 1);
    EXPECT_EQ(DragRace::islandOfGate(31), 2);
    EXPECT_EQ(DragRace::islandOfGate(1), 1);
}

TEST(FightProxyTest, TheOutcomeReadsAsTheNumberOrTheTextOne) {
    // The match is strict: a boolean true and the text "01" do not count as a win, although a
    // looser conversion would turn both into 1.
    const std::pair<Value, bool> cases[] = {{Value(1), true},     {Value("1"), true},  {Value(1.0), true},
                                            {Value(0), false},    {Value("0"), false}, {Value(), false},
                                            {Value(true), false}, {Value("01"), false}};
    for (const auto& [v, win] : cases)
        EXPECT_EQ(FightProxy::isWin(v), win) << platform::data::Json::stringify(v);
}

TEST(FightProxyTest, ReleasedPetsLeaveTheArmyAndTwinSpeciesAreFound) {
    auto& user = me::model::proxy::UserProxy::getInstance();
    auto saved = user.map;
    user.map = me::model::vo::map::DragMap::fromServer({});
    // Pets 11 and 12 share species "3000" under different indexes, which is the pair the twin
    // check has to find; 13 is of another species.
    auto pet = [&](const char* index, const char* species) {
        auto p = std::make_shared<me::model::vo::PetVo>();
        p->index = index;
        p->id = species;
        user.map->petAdultToMap(p);
    };
    pet("11", "3000");
    pet("12", "3000");
    pet("13", "3001");
    auto& fight = FightProxy::getInstance();
    // 0 marks an empty slot and 99 has no pet on the map. The check clears the slot of 99 in place
    // and answers true because 11 is still there; an army of unknown pets or no slots at all
    // answers false.
    fight._fightDragonArr = {11, 0, 99};
    EXPECT_TRUE(fight.checkFightDragonArr());
    EXPECT_EQ(fight._fightDragonArr, (FightProxy::Army{11, 0, 0}));
    fight._fightDragonArr = {99, 98};
    EXPECT_FALSE(fight.checkFightDragonArr());
    fight._fightDragonArr = {};
    EXPECT_FALSE(fight.checkFightDragonArr());

    // Twins are two different pets of one species. Listing 11 twice is the same pet again and does
    // not count, and 99 has no species to compare because it is not on the map.
    const FightProxy::Army twins{11, 12}, same{11, 11, 13}, stale{11, 99};
    EXPECT_TRUE(fight.checkHasTheSamePet(&twins));
    EXPECT_FALSE(fight.checkHasTheSamePet(&same));
    EXPECT_FALSE(fight.checkHasTheSamePet(&stale));
    EXPECT_FALSE(fight.checkHasTheSamePet(nullptr));
    EXPECT_EQ(fight.caluArmyTotalPwr({0, 99}), 0);
    user.map = saved;
}

TEST(FightProxyTest, FightPowerCountsTheArmyWithTheHomeBonusOfTheIslandOnShow) {
    using me::model::proxy::UserProxy;
    using me::model::vo::VoServices;
    auto& users = UserProxy::getInstance();
    auto& fight = FightProxy::getInstance();
    const auto savedMap = users.map, savedVisitorMap = users.visitorMap;
    const auto savedArmy = fight._fightDragonArr;
    const auto savedState = UserProxy::getUserState();
    const auto savedGrade = users.user()->CurrentHomeGrade;
    // The home bonus is the pet's home score in hit points: the sum shows which score was used.
    VoServices::homeExtra = [](const me::model::vo::PetVo& p) {
        VoServices::StatExtra e;
        e.HP = p.currHomePoint;
        return e;
    };
    const auto mapOf = [](std::initializer_list<const char*> indexes) {
        auto map = me::model::vo::map::DragMap::fromServer({});
        for (const char* index : indexes) {
            auto p = std::make_shared<me::model::vo::PetVo>();
            p->index = index;
            p->id = "3000";
            map->petAdultToMap(p);
        }
        return map;
    };
    users.map = mapOf({"11", "12"});
    users.visitorMap = mapOf({"21"});
    users.visitorArmy = Value::array({"21", 0, 99});
    // The visited player's score of 95 differs from the own score of 45, so the sum shows whose
    // score, army and map were used.
    users.visitorHomePoint = 95;
    users.user()->CurrentHomeGrade = 45;

    UserProxy::setUserState(UserProxy::IN_HOME);
    // Each pet adds a tenth of its bonus hit points here: (45 + 45) / 10 gives 9, and the visited
    // army's single pet gives 95 / 10 = 9.5.
    fight._fightDragonArr = {11, 0, 12, 99};
    EXPECT_DOUBLE_EQ(fight.caluArmyTotalPwrNew(), 9);  // 45 + 45, stale and empty slots add nothing
    fight._fightDragonArr = {};
    EXPECT_DOUBLE_EQ(fight.caluArmyTotalPwrNew(), 0);
    // Visiting: the visited player's army, map and home score.
    UserProxy::setUserState(UserProxy::IN_HOME + 1);
    EXPECT_DOUBLE_EQ(fight.caluArmyTotalPwrNew(), 9.5);
    users.visitorArmy = Value();
    EXPECT_DOUBLE_EQ(fight.caluArmyTotalPwrNew(), 0);

    // The bonus hook and the user state are shared by the whole process, so they are put back
    // here; otherwise later power sums would still include this test's bonus.
    VoServices::homeExtra = {};
    UserProxy::setUserState(savedState);
    users.user()->CurrentHomeGrade = savedGrade;
    users.map = savedMap;
    users.visitorMap = savedVisitorMap;
    users.visitorArmy = Value::array();
    fight._fightDragonArr = savedArmy;
}

}  // namespace
