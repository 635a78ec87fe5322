// The king tournament's rules on the manual clock: the table's titles, rotation and team sizes,
// the server zone's calendar whatever the device's zone, the main screen's Saturday stages and
// bracket days, the end of sign-up, the live time and its windows, the round order and row
// texts, the bracket's filling with byes, the kings' order and the super king's texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "me/constant/KingFightClock.h"
#include "me/constant/KingFightConst.h"
#include "me/view/panel/kingFight/UIPanelGraphicalFightResult.h"
#include "me/view/panel/kingFight/UIPanelKingFightRecord.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"
#include "me/view/panel/kingFight/superking/UIPanelNewSuperKingMain.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::constant::KingFightClock;
using me::constant::KingFightConst;
using me::view::panel::kingFight::UIPanelGraphicalFightResult;
using me::view::panel::kingFight::UIPanelKingFightRecord;
using me::view::panel::kingFight::UIPanelKingFightResult;
using me::view::panel::kingFight::UIPanelKingFightSign;
using me::view::panel::kingFight::UIPanelNewKingFightMain;
using me::view::panel::kingFight::superking::UIPanelNewSuperKingMain;
using platform::data::Json;
using platform::data::Value;
using platform::runtime::DeviceClock;

// Server times of the week of 2026-12-21 (Monday) in UTC+8.
constexpr std::int64_t kSaturday = 1798214400;  // 2026-12-26 00:00
// Plain addition is enough because a day in UTC+8 has no clock changes. at(kSaturday, 20, 3, 25)
// is kSaturday + 72000 + 180 + 25, which is 72205 seconds after Saturday's midnight.
constexpr std::int64_t at(std::int64_t day, int h, int m = 0, int s = 0) {
    return day + h * 3600 + m * 60 + s;
}
// Friday and Saturday belong to the week of 21 December, and so does Sunday the 27th, since weeks
// here run Monday to Sunday. kMonday, the 28th, already opens the next week, so cases that use it
// expect the following week's dates.
constexpr std::int64_t kFriday = kSaturday - 86400, kSunday = kSaturday + 86400,
                       kMonday = kSaturday + 2 * 86400;

// The device in another zone must not move the tournament's days.
class KingFightRules : public ::testing::Test {
  protected:
    // Five hours behind UTC is thirteen behind the server. kSaturday then reads as Friday 11:00 on
    // the device, so a rule that took the device's calendar would land on another weekday and fail
    // here.
    void SetUp() override { DeviceClock::setUtcOffsetSeconds(-5 * 3600); }
    // The offset is set through a static call and outlives the test, so it is taken back for
    // whatever runs next in the same process.
    void TearDown() override { DeviceClock::reset(); }
};

// Null marks a key that has no tournament. The ASSERT_NE lines come before each dereference, so a
// missing row ends the test instead of crashing it.
TEST_F(KingFightRules, TheTableGivesTitlesRotationAndTeamSizes) {
    const auto& t = KingFightConst::getInstance();
    ASSERT_EQ(t.rows().size(), 10u);
    ASSERT_NE(t.getKingInfoByElemnt("*"), nullptr);
    EXPECT_EQ(t.getKingInfoByElemnt("*")->id, 10);
    for (const char* none : {"c", "h", "-", ""})
        EXPECT_EQ(t.getKingInfoByElemnt(none), nullptr) << none;
    // The ids form a ring from 1 to 10 with no 0 in it: one step back from 1 gives 10, and one
    // step on from 10 gives 1. Offset 0 returns the row itself, and 9 to 10 shows that the wrap
    // doesn't come one step early.
    const struct {
        int id, offset, to;
    } steps[] = {{1, -1, 10}, {10, 1, 1}, {9, 1, 10}, {5, 0, 5}, {3, -1, 2}};
    for (const auto& s : steps) {
        ASSERT_NE(t.serachKingFightConstInfo(s.id, s.offset), nullptr);
        EXPECT_EQ(t.serachKingFightConstInfo(s.id, s.offset)->id, s.to) << s.id << " " << s.offset;
    }
    // Id 10 alone gets six. The ids 0 and 11 lie outside the ring and still get the default of
    // three, so the size can be asked for without checking the id first.
    EXPECT_EQ(KingFightConst::getConfigTeamMaxNUM(10), 6);
    for (int id : {0, 1, 9, 11})
        EXPECT_EQ(KingFightConst::getConfigTeamMaxNUM(id), 3) << id;
}

// The map goes from a tournament's key to its king, so one oid may hold several. A single title
// carries 系, as in 金系神王; several are joined by dots without it. The oid "e" has w written before f
// and must still come out as 火.水, so the order can't be taken from the text of the reply.
TEST_F(KingFightRules, AKingsTitlesAreComposedHighestIdFirst) {
    const Value kings = Json::parse(R"({"m": {"oid": "a"}, "l": {"oid": "b"}, "d": {"oid": "c"},
        "*": {"oid": "d"}, "w": {"oid": "e"}, "f": {"oid": "e"}, "c": {"oid": "f"},
        "r": {"oid": "d"}, "i": {"oid": "d"}})");
    const auto& t = KingFightConst::getInstance();
    const struct {
        const char* oid;
        const char* title;
    } cases[] = {{"a", "金系神王"},      {"b", "光明系神王"},           {"c", "黑暗系神王"},
                 {"e", "火.水神王"},     {"f", "您未获得任何神王称号"}, {"nobody", "您未获得任何神王称号"},
                 {"d", "至尊.雷.冰神王"}};
    for (const auto& c : cases)
        EXPECT_EQ(t.getKingName(c.oid, kings), c.title) << c.oid;
    // The ids behind the title 至尊.雷.冰神王: its parts follow this descending order. Held alone, the
    // title of id 10 also goes without 系, unlike the other single titles above.
    EXPECT_EQ(t.getKingIdArr("d", kings), (std::vector<std::int32_t>{10, 9, 8}));
    EXPECT_EQ(t.getKingName("d", Json::parse(R"({"*": {"oid": "d"}})")), "至尊神王");
    EXPECT_TRUE(t.getKingIdArr("f", kings).empty()) << "a key without a tournament adds nothing";
}

TEST_F(KingFightRules, TheCalendarIsTheServersZone) {
    // The inner at() is this file's helper that builds a time; the outer one splits it into
    // calendar fields. The device would read hour 5 for the same second.
    const auto t = KingFightClock::at(at(kSaturday, 18, 59, 58));
    EXPECT_EQ(t.hours, 18);
    EXPECT_EQ(t.day, 26);
    EXPECT_EQ(KingFightClock::weekday(kSaturday), 6);
    // Sunday is 7, not 0, so weekdays rise through the week and can be compared with 6 for
    // Saturday.
    EXPECT_EQ(KingFightClock::weekday(kSunday), 7);
    EXPECT_EQ(KingFightClock::weekday(kMonday), 1);
    EXPECT_EQ(KingFightClock::weekday(kSaturday - 1), 5) << "23:59:59 on Friday";
    // On the device it is still 11:00 on the 27th at this moment, so the expected 28 proves the
    // server's zone is used for texts as well.
    EXPECT_EQ(KingFightClock::monthDay(kMonday), "12月28日");
}

TEST_F(KingFightRules, SaturdayStagesEndAtSevenEightAndTwentyPastTen) {
    using S = UIPanelNewKingFightMain::Stage;
    // Each stage includes its first second and leaves out its end: 18:59:58 is stage 0 and
    // 19:00:00 is stage 1. The end is an absolute server time. Stage 3, after 22:20, and the other
    // days (stage -1) have no end to count down to and give 0.
    const struct {
        std::int64_t now;
        int stage;
        std::int64_t end;
    } cases[] = {{at(kSaturday, 0), 0, at(kSaturday, 19)},
                 {at(kSaturday, 18, 59, 58), 0, at(kSaturday, 19)},
                 {at(kSaturday, 19), 1, at(kSaturday, 20)},
                 {at(kSaturday, 20, 3, 25), 2, at(kSaturday, 22, 20)},
                 {at(kSaturday, 22, 19, 59), 2, at(kSaturday, 22, 20)},
                 {at(kSaturday, 22, 20), 3, 0},
                 {at(kFriday, 20), -1, 0},
                 {at(kSunday, 10), -1, 0}};
    for (const auto& c : cases) {
        const S s = UIPanelNewKingFightMain::saturdayStage(c.now);
        // The message prints seconds from Saturday's midnight, which is negative for the Friday
        // case: 20:00 on Friday shows as -14400.
        EXPECT_EQ(s.stage, c.stage) << c.now - kSaturday;
        EXPECT_EQ(s.end, c.end) << c.now - kSaturday;
    }
}

TEST_F(KingFightRules, TheBracketDayIsLastWeeksSaturdayAndTheSignUpPeriodMondayToSaturday) {
    // The second argument is the number of the current day, and the result is that number less the
    // weekday plus one. Monday gives 1000 - 2 = 998. Saturday gives 993 even at 23:00, and Sunday
    // gives 992, so this week's bracket is not picked until Monday.
    const struct {
        std::int64_t now;
        int back;
    } cases[] = {{at(kMonday, 9), 2}, {at(kFriday, 9), 6}, {at(kSaturday, 23), 7}, {at(kSunday, 1), 8}};
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelNewKingFightMain::lastBracketDay(c.now, 1000), 1000 - c.back);
    // The period is that of the week holding the given time. Monday the 28th runs over the new
    // year to 2 January, and late on Friday the 25th the text still goes back to Monday the 21st.
    EXPECT_EQ(UIPanelNewKingFightMain::signPeriod(at(kMonday, 10)), "12月28日至1月2日");
    EXPECT_EQ(UIPanelNewKingFightMain::signPeriod(at(kFriday, 23, 59)), "12月21日至12月26日");
}

TEST_F(KingFightRules, SignUpEndsSaturdayAtSevenAndInTheTestModeAtMinuteTen) {
    // In the normal mode sign-up stays closed from Saturday 19:00 through Sunday and opens again
    // at Monday 00:00; the hour alone closes nothing, as Friday 19:30 shows. The test mode looks
    // at the minute of the hour and ignores the weekday, so 5:09:59 on Sunday is open and 5:10 on
    // Monday is closed.
    const struct {
        std::int64_t now;
        bool beta, ended;
    } cases[] = {{at(kSaturday, 18, 59, 59), false, false},
                 {at(kSaturday, 19), false, true},
                 {at(kSunday, 0), false, true},
                 {at(kSunday, 23, 59), false, true},
                 {at(kMonday, 0), false, false},
                 {at(kFriday, 19, 30), false, false},
                 {at(kSunday, 5, 9, 59), true, false},
                 {at(kMonday, 5, 10), true, true}};
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelKingFightSign::signUpEnded(c.now, c.beta), c.ended) << c.now << " beta " << c.beta;
}

TEST_F(KingFightRules, LiveTimeAndItsWindows) {
    using R = UIPanelKingFightResult;
    // The normal live time includes both of its ends, so 21:30:00 is live and 21:30:01 is not. The
    // test mode goes by the minute on any weekday: it is not live at minute 10, and is live from
    // minute 11 to at least 20:59.
    const struct {
        std::int64_t now;
        bool beta, live;
    } live[] = {{at(kSaturday, 20), false, true},         {at(kSaturday, 21, 30), false, true},
                {at(kSaturday, 21, 30, 1), false, false}, {at(kSaturday, 19, 59, 59), false, false},
                {at(kFriday, 20, 30), false, false},      {at(kFriday, 3, 10), true, false},
                {at(kFriday, 3, 11), true, true},         {at(kFriday, 3, 20, 59), true, true}};
    for (const auto& c : live)
        EXPECT_EQ(R::checkIsGameLiveTime(c.now, c.beta), c.live) << c.now;
    // Start and end are fight numbers counted from 1, both included. At 20:00:00 the end lies
    // below the start, which is an empty window. The starts fit twelve fights a minute: 20:03
    // begins at 3 * 12 + 1 = 37.
    const struct {
        std::int64_t now;
        std::int32_t start, end;
    } windows[] = {{at(kSaturday, 20), 1, 0},
                   {at(kSaturday, 20, 0, 55), 1, 12},
                   {at(kSaturday, 20, 3, 25), 37, 42},
                   {at(kSaturday, 20, 0, 1), 1, 2}};
    for (const auto& w : windows) {
        const auto got = R::CaluCurrentLivingIndex(w.now, false);
        EXPECT_EQ(got.start, w.start) << w.now - kSaturday;
        EXPECT_EQ(got.end, w.end) << w.now - kSaturday;
    }
    EXPECT_EQ(R::CaluCurrentLivingIndex(at(kSaturday, 20, 3, 25), true).end, 2);
    // Refreshes: six more fights each, at most eight shown; one more in the test mode.
    const struct {
        R::Window from;
        bool beta;
        R::Window to;
    } refreshes[] = {{{1, 0}, false, {1, 6}},
                     {{1, 12}, false, {11, 18}},
                     {{11, 18}, false, {17, 24}},
                     {{1, 2}, true, {1, 3}},
                     {{1, 8}, true, {2, 9}}};
    for (const auto& r : refreshes) {
        // The end moves first and the start follows it, held at 1 or above. From 1-12 the end
        // becomes 18 and the start 18 - 7 = 11, so two fights already shown stay in view. In the
        // test mode 1-8 becomes 2-9.
        const auto got = R::nextWindow(r.from, r.beta);
        EXPECT_EQ(got.start, r.to.start) << r.from.start << "-" << r.from.end;
        EXPECT_EQ(got.end, r.to.end) << r.from.start << "-" << r.from.end;
    }
}

TEST_F(KingFightRules, RoundsComeFinalFirstWithTheirMatchesReversedThenTheOwnMatches) {
    using R = UIPanelKingFightResult;
    // The keys stand out of order on purpose, and as text "16" would sort before "2". Sides go by
    // their rank as a number too: "12" is written before "3", yet 丙 of rank 3 comes first and
    // result 1 means that he won. A side is empty with a null oid or with none at all, and a match
    // without a fightLogic gets neither winner nor replay text.
    const Value table = Json::parse(R"({
      "4": [{"fightTeam": {"1": {"oid": "a", "name": "甲"}, "8": {"oid": "h", "name": "辛"}}, "fightLogic": {"result": 1}},
            {"fightTeam": {"12": {"oid": "l", "name": "十二"}, "3": {"oid": "c", "name": "丙"}}, "fightLogic": {"result": 1}}],
      "2": [{"fightTeam": {"1": {"oid": "a", "name": "甲"}, "4": {"oid": null, "name": ""}}}],
      "1": [{"fightTeam": {"1": {"oid": "a", "name": "甲"}, "2": {"oid": "b", "name": "<b>乙</b>"}}, "fightLogic": {"result": 2}}],
      "16": [{"fightTeam": {"5": {"oid": null}, "9": {}}}, {"fightTeam": {"7": {"oid": "g", "name": "庚"}, "10": {"oid": "j", "name": "癸"}}}]
    })");
    const auto rows = R::rowsOf(
        table,
        Json::parse(
            R"({"16": [{"fightTeam": {"7": {"oid": "g", "name": "庚"}, "10": {"oid": "j", "name": "癸"}}, "fightLogic": {"result": 1}}]})"));
    std::vector<std::string> texts;
    for (const auto& r : rows)
        texts.push_back(R::showFightInfo(r));
    const std::vector<std::string> expected = {
        "决赛：",
        "【甲】 对战 【<b>乙</b>】，<b>乙</b>获胜！(点击查看战斗视频)",
        "半决赛：",
        "【甲】轮空获胜！",
        "4强赛：",
        "【丙】 对战 【十二】，丙获胜！(点击查看战斗视频)",
        "【甲】 对战 【辛】，甲获胜！(点击查看战斗视频)",
        "16强赛：",
        "【庚】 对战 【癸】",
        "排名5与9的参战人员均为空！",
        "个人参战记录如下：",
        "16强赛：",
        "【庚】 对战 【癸】，庚获胜！(点击查看战斗视频)",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(R::rowsOf(Value::undefined(), table).empty()) << "no fightLogics shows no own matches either";
}

TEST_F(KingFightRules, TheBracketFollowsTheFinalistsUntilAnEmptySide) {
    using B = UIPanelGraphicalFightResult;
    // Builds one match from two oids and their rank keys. An empty oid becomes a side whose oid is
    // null, the form a bye has in a reply.
    const auto m = [](const char* a, const char* ra, const char* b, const char* rb) {
        auto side = [](const char* oid) {
            return *oid ? Value::object({{"oid", oid}, {"name", std::string("N") + oid}})
                        : Value::object({{"oid", Value::null()}});
        };
        return Value::object({{"fightTeam", Value::object({{ra, side(a)}, {rb, side(b)}})},
                              {"fightLogic", Value::object({{"result", 1}})}});
    };
    // Flattens the filling to "slot=oid " entries, with "-" for a null side. Each entry ends in a
    // blank, so the expected strings do too. A slot that was not filled is absent, which differs
    // from one filled with an empty side.
    const auto names = [](const B::Filling& f) {
        std::string out;
        for (const auto& [slot, side] : f.slots)
            out += slot + "=" + (side.isNull() ? "-" : side["oid"].toString()) + " ";
        return out;
    };
    // In the full bracket the semi-final of b is listed first, but a holds box1_1, so a's match
    // fills box4_1 and box4_2. Its six matches are two semi-finals and four quarter-finals; the
    // final is not counted. An empty side is still written as "-" and then stops everything after
    // it, so the second semi-final of the bye case stays unfilled although its data is there.
    const struct {
        const char* what;
        Value table;
        std::string slots;
        std::size_t matches;
    } cases[] = {
        {"a full bracket, the finalist of box1_1 found in the second semi-final",
         Value::object({{"1", Value::array({m("a", "1", "b", "2")})},
                        {"2", Value::array({m("b", "2", "c", "3"), m("a", "1", "d", "4")})},
                        {"4", Value::array({m("a", "1", "h", "8"), m("d", "4", "e", "5"),
                                            m("b", "2", "g", "7"), m("c", "3", "f", "6")})}}),
         "box1_1=a box1_2=b box4_1=a box4_2=d box4_3=b box4_4=c box8_1=a box8_2=h box8_3=d box8_4=e box8_5=b "
         "box8_6=g box8_7=c box8_8=f ",
         6},
        {"a bye in the first semi-final ends the filling",
         Value::object({{"1", Value::array({m("a", "1", "b", "2")})},
                        {"2", Value::array({m("a", "1", "", "4"), m("b", "2", "c", "3")})},
                        {"4", Value::array({m("a", "1", "h", "8")})}}),
         "box1_1=a box1_2=b box4_1=a box4_2=- ", 1},
        {"a final whose lower rank is empty", Value::object({{"1", Value::array({m("", "1", "b", "2")})}}),
         "box1_1=- ", 0},
        {"rank keys sort as numbers", Value::object({{"1", Value::array({m("b", "10", "a", "2")})}}),
         "box1_1=a box1_2=b ", 0},
        {"no semi-finals", Value::object({{"1", Value::array({m("a", "1", "b", "2")})}}),
         "box1_1=a box1_2=b ", 0},
    };
    for (const auto& c : cases) {
        const auto f = B::fill(c.table);
        EXPECT_EQ(names(f), c.slots) << c.what;
        EXPECT_EQ(f.matches.size(), c.matches) << c.what;
    }
}

TEST_F(KingFightRules, KingsAreListedNewestFirstAndSuperKingTextsUseTheServerZone) {
    // A "ts" given as text counts as a number, so "150" lands between 200 and 100. The bare 3 is
    // no record and is dropped, which leaves three rows.
    const auto rows = UIPanelKingFightRecord::sortedByTs(Json::parse(
        R"([{"name": "a", "ts": 100}, {"name": "b", "ts": 200}, {"name": "c", "ts": "150"}, 3])"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["name"].asString(), "b");
    EXPECT_EQ(rows[1]["name"].asString(), "c");
    EXPECT_EQ(UIPanelNewSuperKingMain::barredText(at(kSunday, 9, 5)),
              "您目前处于神王争霸赛限制状态，该限制将在2026年12月27日09:05解除。");
    // Noon on Sunday the 27th yields the Sunday after it, with 18:00 as a fixed hour rather than
    // the argument's own.
    EXPECT_EQ(UIPanelNewSuperKingMain::nextStartText(at(kSunday, 12)), "1月3日18:00开始");
}

}  // namespace
