// The goals and achievement models: an achievement row's levels, targets, titles, rewards and
// badges; the queue of level rises (two in one push, a jump over three thresholds, a fight rise
// held in another mode's battle); the order of the goals list's tabs; amounts; the campaign
// island of a gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/utils/Sutil.h"
#include "me/controller/command/goals/CmdGoalsList.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/AchievementVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/goals/UIGoalsList.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::AchievementProxy;
using me::model::proxy::FightProxy;
using me::model::proxy::UserProxy;
using me::model::vo::AchievementVo;
using platform::data::Json;
using platform::data::Value;

// One achievement with a title and a reward for each of three levels. The thresholds are a
// parameter, so that other tests can choose counts that fall exactly on a level.
AchievementVo row(const std::string& thresholds, const std::string& titles = "A,B,C") {
    AchievementVo r;
    r.id = 2;
    r.name = titles;
    r.contentss = thresholds;
    r.content = R"({"1":{"itemid":"81","itemname":"R1"},"2":{"itemid":"82","itemname":"R2"},)"
                R"("3":{"itemid":"83","itemname":"R3"}})";
    return r;
}

TEST(AchievementVo, LevelsTargetsTitlesAndRewardsByCount) {
    const AchievementVo r = row("10,50,100");
    struct Case {
        double count;
        int level;
        int next;            // getNextValue with next
        int reached;         // without next
        const char* now;     // achieveName without next
        const char* ahead;   // with next
        const char* reward;  // getRewardPerLv with next
    };
    // The level is the number of thresholds reached. With next the target is the first threshold
    // above the count, without it the first one not below it: at 10 they are 50 and 10, at 49 both
    // are 50. Past the last threshold both stay at 100. The title ahead becomes empty at the top
    // level, while the reward stays at R3.
    const Case cases[] = {
        {0, 0, 10, 10, "A", "A", "R1"},     {9, 0, 10, 10, "A", "A", "R1"},
        {10, 1, 50, 10, "A", "B", "R2"},    {49, 1, 50, 50, "A", "B", "R2"},
        {50, 2, 100, 50, "B", "C", "R3"},   {60, 2, 100, 100, "B", "C", "R3"},
        {99, 2, 100, 100, "B", "C", "R3"},  {100, 3, 100, 100, "C", "", "R3"},
        {1000, 3, 100, 100, "C", "", "R3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.getLvlByValue(c.count), c.level) << c.count;
        EXPECT_EQ(r.getNextValue(c.count, true), c.next) << c.count;
        EXPECT_EQ(r.getNextValue(c.count, false), c.reached) << c.count;
        EXPECT_EQ(r.achieveName(c.count, false), c.now) << c.count;
        EXPECT_EQ(r.achieveName(c.count, true), c.ahead) << c.count;
        EXPECT_EQ(r.getRewardPerLv(c.count, true), c.reward) << c.count;
    }
    // Without next the reward is that of the level already reached: 60 has passed 10 and 50, so
    // level 2 and R2.
    EXPECT_EQ(r.getRewardPerLv(60, false), "R2");
    // Levels count from 1 here, so 2 is the middle threshold; a level beyond the last answers 0.
    EXPECT_EQ(r.thresholdOf(2), 50);
    EXPECT_EQ(r.thresholdOf(4), 0);
    // The two counts are compared by level, not by value: 0 to 100 goes from level 0 to 3, while
    // 10 and 49 both lie in level 1.
    EXPECT_TRUE(r.isNewLvl(0, 100));
    EXPECT_FALSE(r.isNewLvl(10, 49));
}

TEST(AchievementVo, BadgeByLevelAndArtAndTextByKind) {
    // With thresholds 1 to 10 the count equals the level, so the pairs below can be read as level
    // and badge. Level 0 already shows the lowest badge.
    const AchievementVo r = row("1,2,3,4,5,6,7,8,9,10");
    const std::pair<double, const char*> badges[] = {
        {0, "png.common.img_muhui"},  {2, "png.common.img_muhui"},   {3, "png.common.img_shihui"},
        {4, "png.common.img_shihui"}, {5, "png.common.img_tonghui"}, {8, "png.common.img_yinhui"},
        {9, "png.common.img_jinhui"}, {10, "png.common.img_jinhui"},
    };
    for (const auto& [count, badge] : badges)
        EXPECT_EQ(r.imgHuiZhang(count), badge) << count;
    EXPECT_EQ(r.tuBiaoUrl(), "png.common.img_peiyudaren");
    EXPECT_EQ(r.diSeUrl(), "png.common.img_pei");
    EXPECT_EQ(r.getAchievementMessage(50), "培育神兽次数累计达到50");
    AchievementVo other = r;
    // The art and the message are chosen by the row's id; 9 has none, so both answer an empty
    // text.
    other.id = 9;
    EXPECT_EQ(other.tuBiaoUrl(), "");
    EXPECT_EQ(other.getAchievementMessage(50), "");
}

class AchievementQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& a = AchievementProxy::getInstance();
        // The queue and its state live in a shared proxy, so waiting rises from an earlier test
        // have to go before the table and the user are set up.
        a.resetLoginState();
        const char* content =
            R"("content":"{\"1\":{\"itemid\":\"1\"},\"2\":{\"itemid\":\"2\"},\"3\":{\"itemid\":\"3\"}}")";
        // Six achievements with the same thresholds and rewards, so the tests below differ only in
        // which id rises and how far.
        std::string table = "{";
        for (int id = 1; id <= 6; ++id)
            table += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"id":")" +
                     std::to_string(id) + R"(","contentss":"10,50,100",)" + content + "}";
        a.initGameAchieve(Json::parse(table + "}"));
        // An empty achievement state means each count starts from nothing, so a first push of 10
        // is already a rise to level 1.
        UserProxy::getInstance().initUser(Json::parse(R"({"achievementState":{}})"));
        FightProxy::getInstance()._currentMode = FightProxy::onRace;
    }
    void TearDown() override { FightProxy::getInstance()._currentMode = FightProxy::onRace; }
    // Counts the rewards still open over all achievements, walking from id to level to reward. A
    // null reward is not counted, and a list that is not yet an object counts 0.
    static int unclaimed() {
        int n = 0;
        const Value& list = UserProxy::getInstance().user()->privateNumList;
        if (!list.isObject()) return 0;
        for (const auto& [id, levels] : list.asObject().members())
            for (const auto& [level, reward] : levels.asObject().members())
                if (!reward.isNull()) ++n;
        return n;
    }
};

TEST_F(AchievementQueue, EachPushRecordsOneWaitingRise) {
    // Two achievements rise in one push; the first jumps over three thresholds, all three claimable.
    UserProxy::getInstance().resetAchievementInfo(Json::parse(R"({"1":100,"2":10})"));
    // A count of 100 passes 10, 50 and 100, so achievement 1 alone adds three rewards. The rise of
    // achievement 2 stays in the queue, because one push records one rise.
    EXPECT_EQ(unclaimed(), 3);
    EXPECT_EQ(AchievementProxy::getInstance().queued(), 1u);
    // The award is the lowest open level: level 1 with item "1", although levels 2 and 3 can be
    // claimed as well.
    const Value award = UserProxy::getInstance().user()->getAchievrAward(1, 100);
    EXPECT_EQ(Json::stringify(award), R"({"1":"1"})");
    EXPECT_TRUE(UserProxy::getInstance().user()->getAchievrAward(2, 10).isNull()) << "not yet recorded";
    // A push that raises nothing records the one that waited.
    UserProxy::getInstance().resetAchievementInfo(Json::parse(R"({"1":101})"));
    // 101 crosses no threshold, so this push has no rise of its own and takes achievement 2 from
    // the queue: 3 + 1 = 4. The next push finds the queue empty and changes nothing.
    EXPECT_EQ(unclaimed(), 4);
    EXPECT_EQ(AchievementProxy::getInstance().queued(), 0u);
    UserProxy::getInstance().resetAchievementInfo(Json::parse(R"({"1":102})"));
    EXPECT_EQ(unclaimed(), 4);
}

TEST_F(AchievementQueue, AFightRiseWaitsForTheEndOfAnotherModesBattle) {
    FightProxy::getInstance()._currentMode = FightProxy::onRank;
    // Achievement 3 at 50 passes two thresholds and is recorded at once, which gives 2.
    // Achievement 4 is the fight rise and is held back, because the current mode is not onRace.
    UserProxy::getInstance().resetAchievementInfo(Json::parse(R"({"4":10,"3":50})"));
    EXPECT_EQ(unclaimed(), 2) << "the feeding rise only";
    EXPECT_EQ(AchievementProxy::getInstance().queued(), 1u);
    // The end of the battle is signalled by this call, not by a change of mode: onRank is still
    // set, and the waiting rise is recorded all the same.
    AchievementProxy::getInstance().checkFightGoalComplete();
    EXPECT_EQ(unclaimed(), 3);
    EXPECT_EQ(AchievementProxy::getInstance().queued(), 0u);
    // Back in the campaign a fight rise is recorded with its push.
    FightProxy::getInstance()._currentMode = FightProxy::onRace;
    UserProxy::getInstance().resetAchievementInfo(Json::parse(R"({"4":50})"));
    EXPECT_EQ(unclaimed(), 4);
}

class GoalsOrder : public ::testing::Test {
  protected:
    void state(const char* json) { UserProxy::getInstance().resetGoalsInfo(Json::parse(json)); }
};

TEST_F(GoalsOrder, MainTabListsClaimableByIdThenTheTenSmallestInProgress) {
    // Goals tagged "ok" come first, sorted by number, and the "rewarded" 20 is left out. Of the
    // twelve goals in progress the ten smallest follow, so 12 and 110 fall off the end.
    state(R"({"finishGoals":{"30":"ok","9":"ok","20":"rewarded","100":"ok"},
              "ingGoals":{"12":{},"5":{},"110":{},"1":{},"2":{},"3":{},"4":{},"6":{},"7":{},"8":{},"11":{},"10":{}},
              "dailyGoals":{}})");
    EXPECT_EQ(
        me::view::panel::goals::UIGoalsList::mainOrder(),
        (std::vector<std::string>{"9", "30", "100", "1", "2", "3", "4", "5", "6", "7", "8", "10", "11"}));
}

// The finished groups go by their ids as text, the unfinished one by number.
TEST_F(GoalsOrder, DailyTabListsFinishedThenOpenThenClaimed) {
    // The tag decides first: 13 is marked rewarded but has no "ok", so it stays among the
    // unfinished. Among the finished ones the mere presence of "rewarded" means claimed, even with
    // the value 0 as in 1. Sorting as text puts "10" and "11" before "9", and "20" before "8".
    state(R"({"finishGoals":{},"ingGoals":{},"dailyGoals":{
        "10":{"tag":"ok"},"9":{"tag":"ok"},"11":{"tag":"ok"},
        "3":{"tag":"","num":5},"12":{"tag":"x"},"2":{},"13":{"tag":"","rewarded":true},
        "8":{"tag":"ok","rewarded":true},"1":{"tag":"ok","rewarded":0},"20":{"tag":"ok","rewarded":1}}})");
    EXPECT_EQ(me::view::panel::goals::UIGoalsList::dailyOrder(),
              (std::vector<std::string>{"10", "11", "9", "2", "3", "12", "13", "1", "20", "8"}));
    // Only 9, 10 and 11 are finished without being claimed; the count does not include 1, 8 or 20.
    EXPECT_EQ(UserProxy::getInstance().dailyGoals_FinishAndNoReward_NUM(), 3u);
}

TEST_F(GoalsOrder, AStateWithoutDailyGoalsEmptiesTheDailyTab) {
    // One finished daily goal is loaded first, so the empty tab and the count of 0 show that the
    // later state removed it rather than that nothing was ever there.
    state(R"({"finishGoals":{},"ingGoals":{},"dailyGoals":{"1":{"tag":"ok"}}})");
    me::model::proxy::GoalsProxy::getInstance().goalResetState(Json::parse(R"({"ingGoals":{}})"));
    EXPECT_TRUE(me::view::panel::goals::UIGoalsList::dailyOrder().empty());
    EXPECT_EQ(UserProxy::getInstance().dailyGoals_FinishAndNoReward_NUM(), 0u);
}

TEST(GoalsAmounts, TenThousandsShowAsWan) {
    // From 10000 on the amount is divided by 10000 and gets the sign: 15000 gives 1.5, and an even
    // 10000 gives 1 without a decimal. 9999 is still written out.
    const std::pair<double, const char*> cases[] = {
        {15000, "1.5万"}, {300, "300"}, {10000, "1万"}, {9999, "9999"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(fw::utils::Sutil::getHabitatTipChineseNum(amount), text) << amount;
}

TEST(GoalsRoute, CampaignIslandOfTheFrontierGate) {
    using me::controller::command::goals::CmdGoalsList;
    // Thirty gates make an island, so 30 and 31 fall on either side of a border. The result is
    // held between 1 and 7: gate 400 would fall on island 14 and gives 7, and gate 0 gives 1.
    const std::pair<int, int> cases[] = {{1, 1},  {30, 1},  {31, 2},  {60, 2},
                                         {61, 3}, {210, 7}, {400, 7}, {0, 1}};
    for (const auto& [gate, island] : cases)
        EXPECT_EQ(CmdGoalsList::islandOfGate(gate), island) << gate;
}

}  // namespace
