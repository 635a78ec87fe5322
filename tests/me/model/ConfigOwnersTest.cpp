// The owners of the configuration tables outside the island catalog: the dispatch reaches every
// one of them, and each load replaces what the last one left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "me/constant/ConstStoryShareId.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::ActivityProxy;
using me::model::proxy::GameConfigDispatch;
using platform::data::Json;
using platform::data::Value;

// Keeps the list's order, so comparing its result checks sorting as well as content. Every element
// is dereferenced and must not be null.
std::vector<std::string> ids(const auto& list) {
    std::vector<std::string> out;
    for (const auto& r : list)
        out.push_back(r->id);
    return out;
}

// unwired() lists the steps that have no owner, so a step added to the dispatch without one fails
// here and shows up in the printed list.
TEST(ConfigOwners, EveryStepHasItsOwner) {
    // Their owners come with the pet proxy and the battle tables.
    EXPECT_EQ(GameConfigDispatch::standard().unwired(), std::vector<std::string>{});
}

TEST(ConfigOwners, SevenDayKindsAreReplacedNotDoubledOnASecondLogin) {
    auto& activity = ActivityProxy::getInstance();
    // The rewards are JSON text inside a JSON string and are parsed a second time. The third row
    // repeats id 1 and carries text that does not parse, yet it must still load as a row.
    const Value first = Json::parse(R"({"sevendays":[
        {"id":"2","description":"b","rewards":"[{\"id\":\"2\",\"cost\":\"5\"},{\"id\":\"10\",\"cost\":\"9\"}]"},
        {"id":"1","description":"a","rewards":"[]"},
        {"id":"1","description":"dup","rewards":"not json"}]})");
    const auto& d = GameConfigDispatch::instance();
    d.apply(first);
    d.apply(first);
    // Three rows, not six after two loads, and not two either: rows with equal ids are all kept in
    // the list, though a lookup finds the first.
    ASSERT_EQ(activity.seveDayActivityData().size(), 3u) << "a second login leaves each row once";
    EXPECT_EQ(activity.getSeveDayActivityData("1")->description, "a") << "the first of equal ids";
    const auto kind2 = activity.getSeveDayActivityData("2");
    ASSERT_EQ(kind2->rewards.size(), 2u);
    // As text "10" comes before "2"; sorted by number, the order would be the reverse.
    EXPECT_EQ(kind2->rewards[0].id, "10") << "rewards go by id as text";
    EXPECT_TRUE(activity.getSeveDayActivityData("1")->rewards.empty());

    // New rows replace the old ones; a table that is no list loads none.
    d.apply(Json::parse(R"({"sevendays":[{"id":"1","description":"new","rewards":"[]"}]})"));
    ASSERT_EQ(activity.seveDayActivityData().size(), 1u);
    EXPECT_EQ(activity.getSeveDayActivityData("1")->description, "new");
    // An object in place of a list still clears the rows of the previous load, so id 1 is no
    // longer found.
    d.apply(Json::parse(R"({"sevendays":{"1":{"id":"1","description":"x"}}})"));
    EXPECT_EQ(activity.getSeveDayActivityData("1"), nullptr);
}

TEST(ConfigOwners, ListsSortByIdAndRankTablesLeaveOutTheirFirstBand) {
    const auto& d = GameConfigDispatch::instance();
    // The ids are chosen so that number and text order differ: as text, 100 would come before 30
    // and 4, and 10 before 9.
    d.apply(Json::parse(R"({
        "goals":{"30":{"id":"30"},"4":{"id":"4"},"100":{"id":"100"}},
        "unionlevel":{"2":{"id":"2"},"1":{"id":"1"}},
        "breedRankReward":{"3":{"id":"3"},"1":{"id":"1"},"2":{"id":"2"}},
        "onlinegift":{"10":{"id":"10","rewardgold":"5"},"9":{"id":"9"}}})"));
    EXPECT_EQ(ids(me::model::proxy::GoalsProxy::getInstance().goalsArr()),
              (std::vector<std::string>{"4", "30", "100"}));
    EXPECT_EQ(ids(me::model::proxy::GuildProxy::getInstance().guildLevelArr()),
              (std::vector<std::string>{"2", "1"}))
        << "guild levels keep the table's order";
    // Id 1 is the band left out; the other two come sorted although the table lists 3 first.
    EXPECT_EQ(ids(me::model::proxy::PetRankRewardProxy::getInstance().rewardArr()),
              (std::vector<std::string>{"2", "3"}));
    auto& activity = ActivityProxy::getInstance();
    EXPECT_EQ(activity.onlineGiftArr()[0]["id"].toString(), "9");
    EXPECT_EQ(activity.getOnlineGiftById("10")["rewardgold"].toString(), "5");
    EXPECT_TRUE(activity.getOnlineGiftById("11").isNil());

    // A missing table empties its owner.
    d.apply(Value::object());
    EXPECT_TRUE(me::model::proxy::GoalsProxy::getInstance().goalsArr().empty());
    EXPECT_TRUE(activity.onlineGiftArr().asArray().empty());
}

TEST(ConfigOwners, ContestPeriodsOfTheirOwnTypeByStartAndTheSettlementWindow) {
    const Value table = Json::parse(R"({
        "1":{"id":"1","type":"7","startTs":"300","balaneceTs":"10_20_30"},
        "2":{"id":"2","type":"8","startTs":"100"},
        "3":{"id":"3","type":"7","startTs":"200","balaneceTs":"40_50"}})");
    const auto periods = me::model::vo::ActivitiesCommonVo::periodsOf(table, "7");
    // Row 2 is of type 8 and drops out; row 3 starts at 200 and so precedes row 1, which starts at
    // 300. The indexes below follow this order, so periods[1] is row 1.
    EXPECT_EQ(ids(periods), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(periods[1]->balaneceTsStart(), 10);
    EXPECT_EQ(periods[1]->balaneceTsEnd(), 20) << "a third part is ignored";
    EXPECT_EQ(periods[0]->balaneceTsEnd(), 50);
    // The contest keeps the rows of the type its global parameter names.
    auto& gameProxy = me::model::proxy::GameProxy::getInstance();
    // Other cases start before the first configuration.
    struct Unload {
        ~Unload() { me::model::proxy::GameProxy::getInstance().reset(); }
    } unload;
    // Must come before initActive, which picks its rows by this parameter: with type 8 only row 2
    // remains.
    gameProxy.initGlobalParas(Json::parse(R"({"MedicineMatch_Type":"8"})"));
    ASSERT_EQ(gameProxy.GlobalParam()->MedicineMatch_Type, "8");
    me::model::proxy::DanwangProxy::getInstance().initActive(table);
    EXPECT_EQ(ids(me::model::proxy::DanwangProxy::getInstance().activeArr()), std::vector<std::string>{"2"});
}

TEST(ConfigOwners, ElixirTablesKeyedWithFormulasByTypeAndTheHighestRepair) {
    auto& dan = me::model::proxy::DanMedicineProxy::getInstance();
    dan.initDanyaoformula(Json::parse(R"({"5":{"id":"5","type":"2"},"3":{"id":"3","type":"2"},
        "1":{"id":"1","type":"1"},"9":{"id":"9","type":"7"}})"));
    // The formula of type 7 counts among the four in the full table, but it gets no list by type.
    EXPECT_EQ(dan.danyaoFormula().size(), 4u);
    EXPECT_EQ(ids(dan.formulasOfType(2)), (std::vector<std::string>{"3", "5"}));
    EXPECT_TRUE(dan.formulasOfType(7).empty());
    // The highest repair number only rises: a smaller table on a reload leaves it.
    const int before = dan.maxRepairNum();
    // The id "x" is not a number and must not disturb the maximum, which comes from 12.
    dan.initDanyaoRepair(Json::parse(R"({"2":{"id":"2"},"12":{"id":"12"},"x":{"id":"x"}})"));
    EXPECT_EQ(dan.maxRepairNum(), std::max(before, 12));
    dan.initDanyaoRepair(Json::parse(R"({"3":{"id":"3"}})"));
    EXPECT_EQ(dan.maxRepairNum(), std::max(before, 12));
    // The rows themselves are replaced on a reload, unlike the maximum: 12 is gone although
    // maxRepairNum still counts it.
    EXPECT_EQ(dan.getDanyaoRepair("12"), nullptr);
    // Rows are keyed by their leve field, 3, and not by the table's own key "a".
    dan.initPeiyuInfo(Json::parse(R"({"a":{"leve":"3"}})"));
    EXPECT_EQ(dan.peiyuInfo().count("3"), 1u);
}

TEST(ConfigOwners, AchievementLevelsByThresholdsAndRisesRecordTheirRewards) {
    auto& achievements = me::model::proxy::AchievementProxy::getInstance();
    achievements.resetLoginState();
    // contentss lists the thresholds, and content is JSON text giving the reward for each level,
    // counted from 1.
    achievements.initGameAchieve(Json::parse(R"({
        "2":{"id":"2","contentss":"5,10","content":"{\"1\":{\"itemid\":\"8101\"},\"2\":{\"itemid\":\"8102\"}}"},
        "1":{"id":"1","contentss":"10,50,100","content":"{\"1\":{\"itemid\":\"8001\"},\"2\":{\"itemid\":\"8002\"},\"3\":{\"itemid\":\"8003\"}}"}})"));
    struct Case {
        double count;
        int level;
    };
    // The level is the number of thresholds reached, the threshold itself included: with 10, 50
    // and 100, a count of 49 gives 1 and 100 gives 3. Beyond the last threshold it stays at 3.
    for (const Case c : {Case{0, 0}, Case{10, 1}, Case{49, 1}, Case{100, 3}, Case{1000, 3}})
        EXPECT_EQ(achievements.getAchieveLvByNUM(1, c.count), c.level) << c.count;
    EXPECT_EQ(achievements.getAchieveLvByNUM(9, 1000), 0) << "no row";

    auto& users = me::model::proxy::UserProxy::getInstance();
    // A count of 5 is below the first threshold of 10, so achievement 1 starts at level 0.
    users.initUser(Json::parse(R"({"achievementState":{"1":{"id":1,"num":5}}})"));
    // One push raising achievement 1 over two thresholds and 2 over none.
    users.resetAchievementInfo(Json::parse(R"({"1":60,"2":3})"));
    const Value& rewards = users.user()->privateNumList;
    // Going from 5 to 60 passes 10 and 50, and each level passed records its reward, not just the
    // highest. Level 3 needs 100, and achievement 2 with 3 is short of its first threshold, 5.
    EXPECT_EQ(rewards["1"]["1"].toString(), "8001");
    EXPECT_EQ(rewards["1"]["2"].toString(), "8002");
    EXPECT_FALSE(rewards["1"].has("3"));
    EXPECT_FALSE(rewards.has("2"));
    EXPECT_EQ(users.user()->achievement["1"]["num"].toInt(), 60);
    EXPECT_EQ(achievements.queued(), 0u);
}

TEST(ConfigOwners, EveryShareTextAskedForIsARowOfTheSample) {
    using me::constant::ConstStoryShareId;
    const Value& shares = me::constant::game::ConstGameConfig::GameConfigObj()["result"]["storyshare"];
    // The ids are fixed in code while the rows come from the table, so only a lookup ties the two
    // together. The loop goes on after a failure and prints each id that has no row.
    for (const char* id :
         {ConstStoryShareId::LvlUp, ConstStoryShareId::GainNewPetEgg, ConstStoryShareId::NewAchievement,
          ConstStoryShareId::LvlUpOpenBuild, ConstStoryShareId::FightArenasSuc, "5"})
        EXPECT_TRUE(shares.has(id)) << id;
}

}  // namespace
