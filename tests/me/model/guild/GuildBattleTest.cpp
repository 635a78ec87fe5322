// The guild battle's clock (both schedules, beta test, the server's zone), the town records and
// the bidding minimum, the duel tally and the last record's result.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildBattleTally.h"
#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/model/vo/guild/GuildBattleVo.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTally;
using me::model::vo::guild::GuildBattleTownVo;
using me::model::vo::guild::GuildBattleVo;
using platform::data::Json;
using platform::data::Value;

// 2026-12-28 00:00:00 in UTC+8 was a Monday.
constexpr double kMonday = 1798416000 - 8 * 3600;

// Counts from the Monday midnight of UTC+8, so day 0 is Monday and day 6 is Sunday. at(2, 8, 0) is
// kMonday + 172800 + 28800, Wednesday 08:00 on the server, whatever zone the machine is set to.
double at(int day, int h, int m, int s = 0) {
    return kMonday + day * 86400.0 + h * 3600.0 + m * 60.0 + s;
}

// A stage starts on its first second and gives way on the first second of the next: 07:59:59 is
// still state 0 with its end at 08:00, and 08:00:00 is already state 1. The end comes back as a
// full timestamp on the same server day, not as a time of day.
TEST(GuildBattleClock, StagesFollowTheServersDayInBothSchedulesAndBetaTest) {
    struct Case {
        int type;
        bool beta;
        int h, m, s;
        int state;
        int endH, endM;  // -1: no end
    };
    // The types part in the evening: at 18:30 type 1 is in state 4 while type 2 is still in state
    // 3, and type 1 reaches state 5 at 20:00 but type 2 at 22:00. In beta test the round fits into
    // one hour: type 1 leaves state 0 at 13:02 and type 2 enters state 5 at 13:55.
    const Case cases[] = {
        {1, false, 7, 59, 59, 0, 8, 0},  {1, false, 8, 0, 0, 1, 17, 0},   {1, false, 16, 59, 59, 1, 17, 0},
        {1, false, 17, 0, 0, 2, 17, 30}, {1, false, 17, 30, 0, 3, 18, 0}, {1, false, 18, 30, 0, 4, 20, 0},
        {2, false, 18, 30, 0, 3, 20, 0}, {1, false, 20, 0, 0, 5, -1, 0},  {1, false, 23, 59, 0, 5, -1, 0},
        {2, false, 21, 59, 0, 4, 22, 0}, {2, false, 22, 0, 0, 5, -1, 0},  {1, false, 0, 0, 0, 0, 8, 0},
        {1, true, 13, 16, 0, 2, 13, 20}, {2, true, 13, 45, 0, 4, 13, 55}, {1, true, 13, 1, 59, 0, 13, 2},
        {1, true, 13, 50, 0, 5, -1, 0},  {2, true, 13, 25, 0, 3, 13, 40}, {2, true, 13, 55, 0, 5, -1, 0},
    };
    for (const auto& c : cases) {
        const auto stage = GuildProxy::stageAt(c.type, at(2, c.h, c.m, c.s), c.beta);
        const std::string what = std::to_string(c.type) + (c.beta ? " beta " : " ") + std::to_string(c.h) +
                                 ":" + std::to_string(c.m) + ":" + std::to_string(c.s);
        EXPECT_EQ(stage.state, c.state) << what;
        // State 5 has no end, which stageAt reports as NaN. NaN is unequal even to itself, so
        // EXPECT_EQ would fail on the right answer.
        if (c.endH < 0)
            EXPECT_TRUE(std::isnan(stage.ts)) << what;
        else
            EXPECT_EQ(stage.ts, at(2, c.endH, c.endM)) << what;
    }
}

// UTC-5 runs 13 hours behind the server, so Monday 00:00 there is Sunday 11:00 on the device, and
// a weekday taken from local time would be 7 instead of 1. The last second of the day falls on the
// same date in both zones; the first second is the one that tells them apart.
TEST(GuildBattleClock, TheWeekdayIsTheServersWhateverTheDevicesZone) {
    platform::runtime::DeviceClock::setUtcOffsetSeconds(-5 * 3600);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(GuildProxy::weekdayAt(at(day, 0, 0), false), day + 1);
        EXPECT_EQ(GuildProxy::weekdayAt(at(day, 23, 59, 59), false), day + 1);
    }
    // The device shows Sunday 18:59:59 here, an hour at which type 1 would be in state 4, so state
    // 0 proves that the hour is the server's as well.
    EXPECT_EQ(GuildProxy::stageAt(1, at(0, 7, 59, 59), false).state, 0);
    // One day an hour in beta test: hours 0 and 7 are day 1, 13 is day 7.
    EXPECT_EQ(GuildProxy::weekdayAt(at(3, 0, 30), true), 1);
    EXPECT_EQ(GuildProxy::weekdayAt(at(3, 7, 30), true), 1);
    // The calendar day is a Thursday, 4 outside beta test, and plays no part. The three answers
    // fit the hour modulo 7 plus 1: 13 leaves 6, so day 7.
    EXPECT_EQ(GuildProxy::weekdayAt(at(3, 13, 16), true), 7);
    // The offset is shared by the whole process, so later tests would inherit UTC-5. The checks
    // above are EXPECTs, which carry on after a failure, so this line is still reached.
    platform::runtime::DeviceClock::reset();
}

// Ids run from 1 to 8. The neighbours 0 and 9 would be indexes -1 and 8, and must give an empty
// name instead of a read outside the list.
TEST(GuildBattleClock, TownNamesByIdMinusOne) {
    EXPECT_EQ(GuildProxy::villageName(8), "圣城");
    EXPECT_EQ(GuildProxy::villageName(6), "紫微主城");
    EXPECT_EQ(GuildProxy::villageName(1), "青龙山庄");
    EXPECT_EQ(GuildProxy::villageName(0), "");
    EXPECT_EQ(GuildProxy::villageName(9), "");
}

// Builds a single town whose id comes from the key. The bids are pasted in as JSON text, so they
// must be a valid JSON value themselves.
GuildBattleTownVo townOf(const std::string& bids, const std::string& key = "1") {
    const auto towns = GuildBattleTownVo::listOf(
        Json::parse(R"({")" + key + R"(": {"bidRec": )" + bids + R"(, "other": 1}})"));
    return towns.at(0);
}

// A guild is known by its id and its zone together: 1001 in zone 2 is not the holder from zone 1.
// The zone is asked for as text, while records carry it as a number or as text, and both forms
// have to match. The entry "2": 3 is no object and yields no town.
TEST(GuildBattleTowns, RecordsTakeTheirKeyAndReadBidsByGuildAndZone) {
    const auto towns = GuildBattleTownVo::listOf(Json::parse(
        R"({"6": {"defGuild": {"guildId": 1001, "zoneid": 1, "name": "龙"}, "bidRec": null}, "2": 3})"));
    ASSERT_EQ(towns.size(), 1u);
    EXPECT_EQ(towns[0].id(), 6);
    EXPECT_EQ(towns[0].bidCount(), 0u);
    EXPECT_TRUE(towns[0].heldBy(1001, "1"));
    EXPECT_FALSE(towns[0].heldBy(1001, "2"));
    EXPECT_FALSE(towns[0].heldBy(1002, "1"));
    const auto t = townOf(R"([{"guildId": 1001, "zoneid": "1", "price": 2600},
        {"guildId": 1001, "zoneid": 2, "price": 9000}, {"guildId": 7, "zoneid": 1, "price": 2400},
        {"guildId": 1001, "zoneid": 1, "price": 2200}])");
    // The guild's bids in zone 1 are 2600 and 2200; the 9000 belongs to the same id in zone 2 and
    // must not count.
    EXPECT_EQ(t.getMyGuildBiddingRecord(1001, "1"), 2600);
    // The minimum runs over all bidders, the guild's own bids included. With no bids it is 0, so a
    // caller has to treat 0 as "no history", not as a price.
    EXPECT_EQ(t.getMinPriceFromBidHistory(), 2200);
    EXPECT_EQ(townOf("[]").getMinPriceFromBidHistory(), 0);
    // The name goes in as it came, markup included; guildLine does no escaping.
    EXPECT_EQ(GuildBattleTownVo::guildLine(Json::parse(R"({"zoneid": 3, "name": "<b>x</b>"})"), true),
              "3区:<b>x</b>");
    EXPECT_EQ(GuildBattleTownVo::guildLine(Value(), true), "无");
}

// Without bids the base price of the town applies. With bids the expected minimum is 200 above a
// reference: the guild's own bid (2600 gives 2800), or the lowest bid of a full list (4000 gives
// 4200), or else the villa's 2000, which gives 2200 even when another guild has bid 3000.
TEST(GuildBattleTowns, TheBiddingMinimum) {
    // Ten bids from 4000 to 4900 by guilds 50 to 59. None of them is guild 1001, so the full list
    // decides and not an own bid.
    std::string ten = "[";
    for (int i = 0; i < 10; ++i)
        ten += std::string(i ? "," : "") + R"({"guildId": )" + std::to_string(50 + i) +
               R"(, "zoneid": 1, "price": )" + std::to_string(4000 + i * 100) + "}";
    ten += "]";
    struct Case {
        const char* what;
        std::string bids;
        int town;
        double minimum;
    } cases[] = {
        {"villa, no bids", "[]", 1, 2000},
        {"main city, no bids", "[]", 6, 5000},
        {"holy city, no bids", "[]", 8, 5000},
        {"one other bid of 3000", R"([{"guildId": 7, "zoneid": 1, "price": 3000}])", 2, 2200},
        {"own 2600 among four",
         R"([{"guildId": 1001, "zoneid": 1, "price": 2600}, {"guildId": 1001, "zoneid": 9, "price": 9000},
             {"guildId": 7, "zoneid": 1, "price": 3000}, {"guildId": 8, "zoneid": 1, "price": 3100}])",
         3, 2800},
        {"a full list from 4000", ten, 4, 4200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(townOf(c.bids, std::to_string(c.town)).minimumBid(c.town, 1001, "1", 10), c.minimum)
            << c.what;
    // The cap of the configuration counts: with a cap of 12 the ten bids are no full list.
    EXPECT_EQ(townOf(ten, "4").minimumBid(4, 1001, "1", 12), 2200);
}

// Besides a leader, a villa needs a guild without a town, the main city needs one holding a villa,
// and the holy city one holding the main city but not the holy city. The right day alone does not
// light the button.
TEST(GuildBattleTowns, TheBiddingButtonByRoleDayAndHoldings) {
    using me::view::panel::guildBattle::UIPanelNewGuildBattle;
    struct Case {
        const char* what;
        bool holy;
        int day;
        bool leader;
        // -1 is a guild without a town, the value ownTownOf gives when it finds none; 2 stands for
        // a villa and 6 for the main city.
        int own;
        bool holdsHoly;
        bool on;
    } cases[] = {
        {"a leader without a town, a villa's day", false, 3, true, -1, false, true},
        {"a member never", false, 3, false, -1, false, false},
        {"a villa held, a villa's day", false, 3, true, 2, false, false},
        {"no town, the main city's day", false, 6, true, -1, false, false},
        {"a villa held, the main city's day", false, 6, true, 2, false, true},
        {"the main city held, its own day", false, 6, true, 6, false, false},
        {"holding only the holy city counts as no town", false, 7, true, -1, true, true},
        {"holy card: the main city held", true, 7, true, 6, false, true},
        {"holy card: the holy city held too", true, 7, true, 6, true, false},
        {"holy card: a villa held", true, 7, true, 2, false, false},
        {"holy card on another day", true, 5, true, 6, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelNewGuildBattle::canBid(c.holy, c.day, c.leader, c.own, c.holdsHoly), c.on) << c.what;
    // The own town among several held is the lowest id; the holy city is never it.
    const auto towns = GuildBattleTownVo::listOf(Json::parse(
        R"({"5": {"defGuild": {"guildId": 7, "zoneid": 2}}, "2": {"defGuild": {"guildId": 7, "zoneid": "2"}},
            "8": {"defGuild": {"guildId": 7, "zoneid": 2}}, "1": {"defGuild": {"guildId": 7, "zoneid": 3}}})"));
    // Town 5 comes first in the text and town 1 has the lowest id, but 1 is held from zone 3, so
    // the answer is 2.
    EXPECT_EQ(UIPanelNewGuildBattle::ownTownOf(towns, 7, "2"), 2);
    EXPECT_EQ(UIPanelNewGuildBattle::ownTownOf(towns, 8, "2"), -1);
}

std::vector<GuildBattleVo> duelsOf(const char* json) {
    return GuildBattleVo::listOf(Json::parse(json));
}

// A win raises the winner's streak and hands it to the next duel on that side: the attacker goes
// 1, 2, and then the defender's win sets 1 and 0. Numbers sent by the server are the starting
// point, so 2 becomes 3, and the loser's sent 2 stays as it is.
TEST(GuildBattleDuels, TheTallyScoresAndCarriesStreaks) {
    struct Case {
        const char* what;
        const char* duels;
        int def, atk;
        std::vector<std::pair<int, int>> streaks;  // defender's, attacker's; -1 for a missing fighter
    } cases[] = {
        {"attacker wins two, the third defender wins",
         R"([{"vsDefUser": {"hp": 0}, "vsAtkUser": {"hp": 50}}, {"vsDefUser": {"hp": 0}, "vsAtkUser": {"hp": 20}},
             {"vsDefUser": {"hp": 10}, "vsAtkUser": {"hp": 0}}])",
         1,
         2,
         {{0, 1}, {0, 2}, {1, 0}}},
        {"a draw counts for nobody and passes no streak",
         R"([{"vsDefUser": {"hp": 5}, "vsAtkUser": {"hp": 5}}, {"vsDefUser": {"hp": 5}, "vsAtkUser": {"hp": 0}}])",
         1,
         0,
         {{0, 0}, {0, 0}}},
        {"both at 0 HP count for the attacker",
         R"([{"vsDefUser": {"hp": 0}, "vsAtkUser": {"hp": 0}}])",
         0,
         1,
         {{0, 1}}},
        {"a streak sent by the server grows",
         R"([{"vsDefUser": {"hp": 0, "continuousWinNum": 2}, "vsAtkUser": {"hp": 9, "continuousWinNum": 2}}])",
         0,
         1,
         {{2, 3}}},
        {"a missing side counts for the present one",
         R"([{"vsDefUser": {"hp": 3}}, {"vsAtkUser": {"hp": 4}}])",
         1,
         1,
         {{1, -1}, {-1, 1}}},
    };
    for (auto& c : cases) {
        // run writes the streaks into the list it is given, so the duels need a name of their own
        // to be read back afterwards.
        auto duels = duelsOf(c.duels);
        const auto t = GuildBattleTally::run(duels);
        EXPECT_EQ(t.defWins, c.def) << c.what;
        EXPECT_EQ(t.atkWins, c.atk) << c.what;
        // The loop indexes both lists with i, so a length mismatch has to stop the test here.
        ASSERT_EQ(duels.size(), c.streaks.size()) << c.what;
        for (std::size_t i = 0; i < duels.size(); ++i) {
            EXPECT_EQ(duels[i].vsDefUser ? duels[i].vsDefUser->continuousWinNum : -1, c.streaks[i].first)
                << c.what << " duel " << i;
            EXPECT_EQ(duels[i].vsAtkUser ? duels[i].vsAtkUser->continuousWinNum : -1, c.streaks[i].second)
                << c.what << " duel " << i;
        }
    }
}

// Duels outrank the header's win: 350 HP against 0 gives 1 even when the server says 0. An
// attacker without HP left gives 0, although the tally above counts such a duel for the attacker.
// Without duels the defending guild decides: none means 1, a present one means 0. A null header
// gives -1 whatever the duels say.
TEST(GuildBattleDuels, TheLastRecordsResultIsWorkedOutFromTheDuelsOverTheServersWin) {
    const auto won = duelsOf(R"([{"vsDefUser": {"hp": 0}, "vsAtkUser": {"hp": 350}}])");
    const auto level = duelsOf(R"([{"vsDefUser": {"hp": 0}, "vsAtkUser": {"hp": 0}}])");
    struct Case {
        const char* header;
        // Null stands for a record without duels and is replaced by the empty list below.
        const std::vector<GuildBattleVo>* duels;
        int win;
    } cases[] = {
        {R"({"defGuild": {}})", &won, 1},
        {R"({"defGuild": {}})", &level, 0},
        {R"({"defGuild": {}, "win": 0})", &won, 1},
        {R"({"defGuild": {}, "win": 1})", &level, 0},
        {R"({"defGuild": null, "win": 0})", nullptr, 1},
        {R"({"defGuild": null})", nullptr, 1},
        {R"({"defGuild": {"name": "x"}})", nullptr, 0},
        {"null", &won, -1},
    };
    const std::vector<GuildBattleVo> none;
    for (const auto& c : cases)
        EXPECT_EQ(GuildBattleTally::lastRecordResult(Json::parse(c.header), c.duels ? *c.duels : none), c.win)
            << c.header;
}

}  // namespace
