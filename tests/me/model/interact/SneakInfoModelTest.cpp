// The sneak-raid state: today's raids by the server clock's local day, the purchase rules, the
// raid rules in their order, the record read from the server's object, and the stolen food.

#include <gtest/gtest.h>

#include <string>

#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/interact/SneakInfoModel.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::proxy::InteractProxy;
using me::model::vo::GlobalParams;
using me::model::vo::interact::SneakInfoModel;
using platform::data::Json;
using platform::data::Value;
using platform::runtime::DeviceClock;

// 2025-12-29 00:00:00 in UTC+8.
constexpr double kMidnight = 1766937600;

// The local day comes from the device clock's offset, so it is set to UTC+8 to make kMidnight a
// real midnight. Both the clock and InteractProxy are shared by the process and are put back after
// each test.
class SneakInfoModelTest : public ::testing::Test {
  protected:
    void SetUp() override { DeviceClock::setUtcOffsetSeconds(8 * 3600); }
    void TearDown() override {
        DeviceClock::reset();
        InteractProxy::getInstance().resetForLogout();
    }
    static Value raid(const std::string& oid, double ts) { return Value::object({{"oid", oid}, {"ts", ts}}); }
    // The numbers are written as JSON text, so params(5, 3) holds "5" and "3" and fromTable has to
    // convert them.
    static GlobalParams params(int free, int buyable, int beta = 0) {
        return GlobalParams::fromTable(Json::parse(R"({"SneakInto_MaxCount_Free":")" + std::to_string(free) +
                                                   R"(","SneakInto_CashAppendMaxCount":")" +
                                                   std::to_string(buyable) + R"(","gameBetaTest":")" +
                                                   std::to_string(beta) + R"("})"));
    }
};

// The day is compared by date, not by a span of 24 hours: a raid one second before midnight is
// gone from the count one second later, while one at 01:00 still counts at 23:59:59, almost 23
// hours on.
TEST_F(SneakInfoModelTest, TodayStartsAtTheZonesMidnightOfTheServerClock) {
    struct Case {
        const char* name;
        double raidTs;
        double now;
        int today;
    };
    const Case cases[] = {
        {"a raid at 23:59:59 counts that day", kMidnight - 1, kMidnight - 0.5, 1},
        {"at 00:00:00 it is yesterday's", kMidnight - 1, kMidnight, 0},
        {"a raid at midnight counts for the new day", kMidnight, kMidnight + 10, 1},
        {"later the same day", kMidnight + 3600, kMidnight + 86399, 1},
        {"the next day", kMidnight + 3600, kMidnight + 86400, 0},
    };
    for (const auto& c : cases) {
        SneakInfoModel m;
        m.roblist.push(raid("a", c.raidTs));
        EXPECT_EQ(m.TodaySneakCount(c.now), c.today) << c.name;
        // The test for one player goes by the same day as the count, so with a single raid in the
        // list the two must agree.
        EXPECT_EQ(m.checkHasSneakIntoSomePlayer(Value::object({{"oid", "a"}}), c.now), c.today == 1)
            << c.name;
        EXPECT_FALSE(m.checkHasSneakIntoSomePlayer(Value::object({{"oid", "b"}}), c.now)) << c.name;
    }
    // The zone decides the day: the same instants in UTC fall on one day.
    DeviceClock::setUtcOffsetSeconds(0);
    SneakInfoModel m;
    m.roblist.push(raid("a", kMidnight - 1));
    // In UTC the raid is at 15:59:59 and the clock at 16:00:00 of the same date, so the raid that
    // was yesterday's in UTC+8 counts again.
    EXPECT_EQ(m.TodaySneakCount(kMidnight), 1);
}

// The price is 10 for each raid past the free ones, the next one included: with 5 free, a limit of
// 7 gives (7 - 5 + 1) * 10 = 30. Buying stops when the limit reaches 5 + 3 = 8; the price is still
// worked out there, so it says nothing about whether a purchase is allowed.
TEST_F(SneakInfoModelTest, ExtraRaidsCostTenMoreEachAndStopAtTheBuyableCount) {
    const GlobalParams p = params(5, 3);
    struct Case {
        int limit;
        int price;
        bool canBuy;
    };
    const Case cases[] = {{5, 10, true}, {6, 20, true}, {7, 30, true}, {8, 40, false}};
    for (const auto& c : cases) {
        SneakInfoModel m;
        m.sneakLimit = c.limit;
        EXPECT_EQ(m.buyAppendSneakCostCash(p), c.price) << c.limit;
        EXPECT_EQ(m.checkTodayCouldBuyAppendSneak(p), c.canBuy) << c.limit;
    }
}

// The case with limit 1 and the target already raided breaks two rules at once, and its warning
// shows which is asked first. Test mode lifts the rule against raiding the same player twice but
// not the daily count. A used-up count gives the offer while purchases remain, without a warning,
// and kNoneLeft after that.
TEST_F(SneakInfoModelTest, TheRaidRulesRefuseInTheirOrder) {
    auto& proxy = InteractProxy::getInstance();
    const double now = kMidnight + 3600;
    struct Case {
        const char* name;
        int limit;
        int raidsToday;
        bool raidedTarget;
        int beta;
        bool checkLevel;
        // The player's own level is passed as 20 below, so 15 is a gap of five and 14 a gap of
        // six.
        int targetLevel;
        bool ok;
        std::string warning;
        bool offer;
    };
    const Case cases[] = {
        {"a free raid", 5, 0, false, 0, false, 1, true, "", false},
        {"the same player today", 5, 1, true, 0, false, 20, false, InteractProxy::kRaidedToday, false},
        {"the same player in test mode", 5, 1, true, 1, false, 20, true, "", false},
        {"raided today comes before the count", 1, 1, true, 0, false, 20, false, InteractProxy::kRaidedToday,
         false},
        {"used up with purchases left: the offer", 5, 5, false, 0, false, 20, false, "", true},
        {"used up, nothing left to buy", 8, 8, false, 0, false, 20, false, InteractProxy::kNoneLeft, false},
        {"test mode keeps the daily count", 8, 8, true, 1, false, 20, false, InteractProxy::kNoneLeft, false},
        {"a gap of five passes", 5, 0, false, 0, true, 15, true, "", false},
        {"a gap of six fails", 5, 0, false, 0, true, 14, false, InteractProxy::kTooLow, false},
        {"no level test: any gap", 5, 0, false, 0, false, 1, true, "", false},
    };
    for (const auto& c : cases) {
        auto& m = proxy._sneakInfoModel;
        // The model belongs to the shared proxy, so it is replaced for each case; otherwise the
        // raids of earlier cases would add up.
        m = SneakInfoModel();
        m.sneakLimit = c.limit;
        // The target, when already raided, takes the first of the raids and the rest get names of
        // their own, so the count stays at raidsToday. The raids lie at 00:59, a minute before now
        // and still on the same day.
        for (int i = 0; i < c.raidsToday; ++i)
            m.roblist.push(raid(i == 0 && c.raidedTarget ? "t" : "x" + std::to_string(i), now - 60));
        // Both results start with values no case expects together, so checkRules has to write them
        // even when the raid is allowed. Leaving them alone would show up as "?" or as an offer.
        std::string warning = "?";
        bool offer = true;
        const Value target = Value::object({{"oid", "t"}, {"level", c.targetLevel}});
        EXPECT_EQ(proxy.checkRules(target, c.checkLevel, params(5, 3, c.beta), 20, now, &warning, &offer),
                  c.ok)
            << c.name;
        EXPECT_EQ(warning, c.warning) << c.name;
        EXPECT_EQ(offer, c.offer) << c.name;
    }
}

// Reading nothing at all gives a usable record with its defaults and empty lists. A key of the
// wrong kind falls back in the same way, and one that is not declared, like "stranger", does no
// harm to the others.
TEST_F(SneakInfoModelTest, TheRecordTakesTheDeclaredKeysAndDefaultsTheRest) {
    const SneakInfoModel none = SneakInfoModel::from(Value());
    EXPECT_EQ(none.armyMaxCount, 1);
    EXPECT_EQ(none.sneakLimit, 10);
    EXPECT_EQ(none.playerlistts, 0);
    EXPECT_EQ(none.playerlist.size(), 0u);
    EXPECT_EQ(none.roblist.size(), 0u);
    EXPECT_TRUE(none.guardarmy.empty());

    const SneakInfoModel m = SneakInfoModel::from(Json::parse(
        R"({"sneakLimit":"7","armyMaxCount":3,"playerlistts":"1767000090","stranger":1,
            "roblist":[{"oid":"a","ts":5}],"guardarmy":["1000001",2,{"x":1}],"playerlist":"junk"})"));
    EXPECT_EQ(m.sneakLimit, 7) << "a count sent as text is a number";
    EXPECT_EQ(m.armyMaxCount, 3);
    EXPECT_EQ(m.playerlistts, 1767000090);
    EXPECT_EQ(m.stealCount, 0);
    EXPECT_EQ(m.roblist.size(), 1u);
    EXPECT_EQ(m.playerlist.size(), 0u) << "a list of the wrong kind keeps the default";
    // Unusable entries are kept, so the slots after them do not move up.
    ASSERT_EQ(m.guardarmy.size(), 3u);
    EXPECT_EQ(m.guardarmy[0].toString(), "1000001") << "an entry keeps the form the server gave";
    EXPECT_EQ(m.guardarmy[2].toInt(), 0) << "an entry that is no index is an empty slot";
}

// A steal brings "food", a guards' battle "stealFoodNum", and that only when it was won. The lost
// battle sends its result as the text "0", so it has to be read as a number: a test for non-empty
// text would count it as won. Negative amounts and replies that are no object come out as 0.
TEST_F(SneakInfoModelTest, StolenFoodComesFromTheStealOrAWonGuardsBattle) {
    struct Case {
        const char* name;
        const char* reply;
        std::int64_t food;
    };
    const Case cases[] = {
        {"a steal", R"({"type":"steal","food":35})", 35},
        {"nothing grows", R"({"type":"nofarm","food":35})", 0},
        {"a steal of nothing", R"({"type":"steal","food":0})", 0},
        {"a won guards' battle", R"({"type":"fight","food":0,"stealFoodNum":20,"fightLogic":{"result":1}})",
         20},
        {"a lost guards' battle", R"({"type":"fight","stealFoodNum":20,"fightLogic":{"result":"0"}})", 0},
        {"no reply object", R"([])", 0},
        {"a negative amount", R"({"type":"steal","food":-4})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InteractProxy::stolenFood(Json::parse(c.reply)), c.food) << c.name;
}

}  // namespace
