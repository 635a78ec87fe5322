// The player record: resource setters, the server clock and day, and the derived answers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "me/model/vo/Player.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::vo::Player;
using platform::data::Value;

// Exercises the Player record alone, without a login: spending counted by the resource setters,
// the server time derived from one timestamp and the device clock, and the answers computed from
// levels, gifts and lists. Player::links() is shared by every Player, so each case gets a clean
// set and the found one is put back afterwards. The device clock is replaced by a field, which
// lets a case move time by changing nowMs.
class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The source reads nowMs at each call, so adding to the field moves the clock at once. It
        // captures this fixture, which is why TearDown resets it.
        platform::runtime::DeviceClock::setNowMsSource([this] { return nowMs; });
        // The owners wire these once, when they are made: each case hands back what it found.
        savedLinks = Player::links();
        Player::links() = {};
        Player::links().recountSevenDayTask = [this](int task) {
            recounts.push_back(task);
            // Captures the balance as it stands inside the callback, to show whether the recount
            // runs before or after the store.
            goldAtRecount = p.gold();
        };
    }
    void TearDown() override {
        platform::runtime::DeviceClock::reset();
        Player::links() = savedLinks;
    }

    Player::Links savedLinks;
    double nowMs = 1'000'000'400;  // local second 1,000,000.4 rounds to 1,000,000
    Player p;
    std::vector<int> recounts;
    double goldAtRecount = 0;
};

TEST_F(PlayerTest, GoldSetterClampsAndCountsOnlyDecreases) {
    const double maxReal = std::numeric_limits<double>::max();
    p.setGold(-5);  // from NaN: nothing is seen as spent
    EXPECT_EQ(p.gold(), 0);
    EXPECT_EQ(p.SDConsumptionGold, 0);
    EXPECT_TRUE(recounts.empty());

    Player q;
    q.setGold(1000);
    recounts.clear();
    // The fixture's link reads the gold of p, but this part spends from q, so the link is replaced
    // by one that reads q.
    Player::links().recountSevenDayTask = [&](int task) {
        recounts.push_back(task);
        goldAtRecount = q.gold();
    };
    q.setGold(400);
    // From 1000 down to 400 counts 600 as spent, and task 13 is recounted once; the later rise
    // back to 1000 leaves the 600 as it is.
    EXPECT_EQ(q.SDConsumptionGold, 600);
    EXPECT_EQ(recounts, std::vector<int>{13});
    EXPECT_EQ(goldAtRecount, 1000) << "the carnival task is recounted before the new value is stored";
    q.setGold(1000);
    EXPECT_EQ(q.SDConsumptionGold, 600);
    EXPECT_EQ(q.gold(), 1000);
    q.setGold(std::numeric_limits<double>::infinity());
    // An infinite amount is cut to the largest finite double.
    EXPECT_EQ(q.gold(), maxReal);
    // Pushed below nothing: empty, and only what was held counts as spent.
    q.setGold(200);
    q.setGold(-300);
    EXPECT_EQ(q.gold(), 0);
    q.setFood(10);
    q.setFood(-1);
    EXPECT_EQ(q.food(), 0);
}

TEST_F(PlayerTest, FoodAndCashCountTheirOwnTasks) {
    p.setFood(50);
    p.setFood(20);
    p.setCash(30);
    p.setCash(-10);  // diamonds are not clamped
    // Food falls from 50 to 20, which is 30 spent under task 16. Cash falls from 30 to -10, which
    // is 40 spent under task 14, since the negative balance is kept.
    EXPECT_EQ(p.SDConsumptionFood, 30);
    EXPECT_EQ(p.SDConsumptionCash, 40);
    EXPECT_EQ(p.cash(), -10);
    EXPECT_EQ(recounts, (std::vector<int>{16, 14}));
}

TEST_F(PlayerTest, ServerClockRunsFromTheFirstTimestampOnLocalSeconds) {
    // Until a timestamp is given the server time is NaN, so callers cannot compare it as a normal
    // number.
    EXPECT_TRUE(std::isnan(p.getNowServerTime()));
    p.setTs(1'500'000'000);
    EXPECT_EQ(p.getNowServerTime(), 1'500'000'000);
    nowMs += 42'000;
    // The 42,000 ms that passed on the device add 42 seconds to the first timestamp.
    EXPECT_EQ(p.getNowServerTime(), 1'500'000'042);
    p.setTs(1'600'000'000);  // a later timestamp changes nothing
    EXPECT_EQ(p.ts(), 1'500'000'000);
    EXPECT_EQ(p.getNowServerTime(), 1'500'000'042);
    // The copy of each login starts from a reset record: the clock runs on through it.
    p.resetLoginState();
    nowMs += 8'000;
    // The 42 and 8 seconds add up to 50, so the reset kept both the timestamp and the local second
    // it was paired with.
    EXPECT_EQ(p.getNowServerTime(), 1'500'000'050);
}

TEST_F(PlayerTest, ServerDayTurnsAtMidnightUtcPlus8) {
    struct Case {
        double serverTime;
        double day;
    };
    // The day is counted with 28,800 seconds added: 57,599 becomes 86,399, still day 0, and 57,600
    // becomes 86,400, the start of day 1. Likewise 144,000 becomes 172,800, day 2.
    for (const Case c : {Case{57'599, 0}, Case{57'600, 1}, Case{0, 0}, Case{144'000, 2}}) {
        // A new record for each case, because a Player keeps only its first timestamp.
        Player q;
        q.setTs(c.serverTime);
        EXPECT_EQ(q.getNowServerDay(), c.day) << c.serverTime;
        EXPECT_EQ(q.nowServerDayNumber(), static_cast<std::int64_t>(c.day)) << c.serverTime;
        EXPECT_EQ(q.nowServerSeconds(), static_cast<std::int64_t>(c.serverTime)) << c.serverTime;
    }
}

TEST_F(PlayerTest, WholeServerSecondsAreZeroWhileTheTimeIsUnknownOrAbsurd) {
    struct Case {
        double ts;  // NaN: never given
        std::int64_t seconds;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity and 1e300 do not fit a 64-bit integer, and converting them directly would be
    // undefined, so they answer 0. An ordinary time just loses its fraction.
    for (const Case c : {Case{nan, 0}, Case{std::numeric_limits<double>::infinity(), 0}, Case{1e300, 0},
                         Case{-1e300, 0}, Case{1'500'000'000.75, 1'500'000'000}}) {
        Player q;
        if (!std::isnan(c.ts)) q.setTs(c.ts);
        EXPECT_EQ(q.nowServerSeconds(), c.seconds) << c.ts;
        if (c.seconds == 0) {
            EXPECT_EQ(q.nowServerDayNumber(), 0) << c.ts;
        }
    }
}

TEST_F(PlayerTest, PlatformNameIsTheSecondOfExactlyTwoParts) {
    // The part after the dash is lowercased. An empty first part still counts, so "-Ondrel" has
    // two parts, while one part or three give an empty name.
    const std::pair<Value, std::string> cases[] = {
        {"12345-QQ", "qq"}, {"12345", ""}, {"1-2-3", ""}, {Value(), ""}, {"-Ondrel", "ondrel"}};
    for (const auto& [openid, pf] : cases) {
        p.openid = openid;
        EXPECT_EQ(p.getPfName(), pf) << openid.toString();
    }
}

TEST_F(PlayerTest, FreeSpeedUpsDependOnLevelOnlyForTheSpeedUpQuestion) {
    Player::links().freeSpeedupBreedTimes = [] { return 5; };
    p.speedupbreed = 3;
    p.level = 20;
    // Three of five are used, so two are left: asking for 2 passes and asking for 3 fails.
    EXPECT_TRUE(p.hasEnoughSpeedCnt(2));
    EXPECT_TRUE(p.hasEnoughFreeBreedCnt(2));
    EXPECT_FALSE(p.hasEnoughSpeedCnt(3));
    p.level = 21;
    // Level 21 refuses the speed-up although two are still left; the breed question ignores the
    // level and still passes.
    EXPECT_FALSE(p.hasEnoughSpeedCnt(2));
    EXPECT_TRUE(p.hasEnoughFreeBreedCnt(2));
    EXPECT_EQ(p.lastSpeedCnt(), 2);
    p.clearSpeedupbreedCnt();
    // Clearing sets the used count to the full allowance of 5, which leaves none, rather than
    // setting it to 0.
    EXPECT_EQ(p.speedupbreed, 5);
}

TEST_F(PlayerTest, AchievementRewardIsTheFirstUnclaimedLevelReached) {
    // For id 7 every ten points make one level, so 30 reaches level 3 and 19 only level 1.
    Player::links().achieveLevel = [](std::int32_t id, std::int32_t num) { return id == 7 ? num / 10 : 0; };
    struct Case {
        const char* privateNumList;
        std::int32_t id, num;
        const char* expected;
    };
    // The lowest level that is reached and still holds a gift wins: at level 3 with gifts at 2 and
    // 3, the answer is level 2. A null entry is skipped, and a list that is no object, or lacks
    // the id, gives null.
    const Case cases[] = {
        {"[]", 7, 30, "null"},
        {"0", 7, 30, "null"},
        {"\"0\"", 7, 30, "null"},
        {"{}", 7, 30, "null"},
        {"{\"7\": null}", 7, 30, "null"},
        {"{\"7\": {\"2\": \"g100\", \"3\": \"c5\"}}", 7, 30, "{\"2\":\"g100\"}"},
        {"{\"7\": {\"2\": \"g100\"}}", 7, 19, "null"},
        {"{\"7\": {\"1\": null, \"3\": \"c5\"}}", 7, 35, "{\"3\":\"c5\"}"},
    };
    for (const auto& c : cases) {
        p.privateNumList = platform::data::Json::parse(c.privateNumList);
        EXPECT_EQ(platform::data::Json::stringify(p.getAchievrAward(c.id, c.num)), c.expected)
            << c.privateNumList;
    }
}

TEST_F(PlayerTest, AchieveInfoAndDailyRechargeReadTheirLists) {
    p.achievement =
        platform::data::Json::parse(R"({"a": {"id": "3", "num": "12"}, "b": {"id": 4, "num": 1}})");
    // The record is matched by its inner id, not by its key "a", and the texts "3" and "12" are
    // read as numbers.
    auto vo = p.getPlayerAchieveInfo(3);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->num, 12);
    EXPECT_FALSE(p.getPlayerAchieveInfo(5));
    // With no gift data the answer is an empty list, so callers can ask its size without a check.
    EXPECT_EQ(p.dailyRechargeGetRewardsArr().size(), 0u);
    p.dailyRechargeGift = platform::data::Json::parse(R"({"rewardGettedArr": [1, 2]})");
    EXPECT_EQ(p.dailyRechargeGetRewardsArr().size(), 2u);
    p.charge_amt = 9;
    // The privilege starts at a charge of exactly 10.
    EXPECT_FALSE(p.IsPrivilegeSetPassword());
    p.charge_amt = 10;
    EXPECT_TRUE(p.IsPrivilegeSetPassword());
}

}  // namespace
