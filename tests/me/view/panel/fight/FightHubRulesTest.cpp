// The fight hub's rules on the manual clock and on small hand-made islands: the chooser's cover
// texts and the super-king rule, the rank ladder's window, allowances and team states, the second
// team panel's slot rules by team size, the pet picker's candidates, order and tabs, and where a
// picked team goes by mode.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/fight/CmdFightConfigPetList.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/fight/UIFightType.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigPetList.h"
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::constant::ConfigTeamType;
using me::model::proxy::FightProxy;
using me::model::proxy::GameProxy;
using me::model::proxy::UserProxy;
using me::model::vo::DragRank;
using me::model::vo::GlobalParams;
using me::model::vo::PetVo;
using me::view::panel::fight::UIFightType;
using me::view::panel::fight::teamConfiguration::UIFightConfigPetList;
using me::view::panel::fight::teamConfiguration::UIFightConfigTeam1;
using platform::data::Json;
using platform::data::Value;
using platform::runtime::DeviceClock;

// Epoch seconds of a wall-clock time in the device's zone (UTC+8 unless a case sets another).
std::int64_t at(int year, int month, int day, int h, int m, int s) {
    std::tm t{};
    // The tm fields count years from 1900 and months from 0, so December 2026 is 126 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // timegm reads the fields as UTC, so the zone's offset is taken off: 12:30 in UTC+8 becomes
    // 04:30 UTC. The offset is read at the time of the call, so a case that changes the zone gets
    // other seconds for the same wall-clock time.
    return static_cast<std::int64_t>(timegm(&t)) - DeviceClock::utcOffsetSeconds();
}

// Builds the parameters from a JSON table holding just the entries a case cares about; with "{}"
// the rules fall back on their defaults.
GlobalParams params(const char* json) {
    return GlobalParams::fromTable(Json::parse(json));
}

// Gives each test an empty island, a clock at its defaults and a small table of team sizes. The
// rules under test read the proxies, which are singletons, so TearDown puts back what the tests
// change there.
class FightHubRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeviceClock::reset();
        island = std::make_shared<me::model::vo::map::DragMap>();
        UserProxy::getInstance().map = island;
        // Each key is the last level at which its team size applies: level 5 falls under "10" and
        // allows 3 pets, level 11 falls under "20" and allows 4. The table itself is JSON text
        // inside the parameter.
        GameProxy::getInstance().initGlobalParas(
            Value::object({{"Fight_MaxTeamNum", R"({"10":3,"20":4,"30":5,"200":9})"}}));
    }
    void TearDown() override {
        UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        GameProxy::getInstance().reset();
        FightProxy::getInstance()._fightDragonArr.clear();
        FightProxy::getInstance()._expansionFight.clear();
        UserProxy::getInstance().user()->level = 1;
        // One test moves the device to UTC, and without this reset the times of later tests would
        // be computed in that zone.
        DeviceClock::reset();
    }
    // A pet on the island of that index, species, level and elements.
    std::shared_ptr<PetVo> pet(int index, const std::string& species, int level,
                               const std::string& elements) {
        auto p = std::make_shared<PetVo>();
        p->id = species;
        p->index = std::to_string(index);
        p->name = "宠" + p->index;
        p->attributes = elements;
        p->category = "1";
        // Feed count and level are kept in agreement: a pet of level 8 has seven times TIMES_FEED.
        p->feedCount = PetVo::TIMES_FEED * (level - 1);
        p->level = level;
        // Pets are stored in the order of the calls, so a test can add them out of order to show
        // that a list is really sorted.
        island->petArr().push_back(p);
        return p;
    }
    std::shared_ptr<me::model::vo::map::DragMap> island;
};

TEST_F(FightHubRulesTest, CoverTextsNameTheOpeningLevelOrSayTheModeIsOff) {
    EXPECT_EQ(UIFightType::lockText(true, 12), "12级开启");
    EXPECT_EQ(UIFightType::lockText(true, 1), "1级开启");
    // A mode that is switched off does not name its level, even though one is given.
    EXPECT_EQ(UIFightType::lockText(false, 12), "暂未开放");
}

TEST_F(FightHubRulesTest, TheRankWindowRunsFromNoonToElevenAtNightOfTheLocalDay) {
    // Only the value "1" of the two opens the ladder; with "2" it stays closed at each of the
    // times below.
    const auto on = params(R"({"Rank_Open": "1"})"), off = params(R"({"Rank_Open": "2"})");
    const struct {
        int h, m, s;
        bool open;
    } cases[] = {
        {11, 59, 59, false}, {12, 0, 0, true}, {22, 59, 59, true}, {23, 0, 0, false}, {0, 30, 0, false}};
    // The window includes its start and excludes its end: 12:00:00 is open, 23:00:00 is closed,
    // and 22:59:59 is the last open second.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        EXPECT_EQ(DragRank::chekRankIsOpen(on, at(2026, 12, 28, c.h, c.m, c.s)), c.open);
        EXPECT_FALSE(DragRank::chekRankIsOpen(off, at(2026, 12, 28, c.h, c.m, c.s)));
    }
    // The device's zone decides, not the machine's: 12:30 in UTC+8 is 04:30 in UTC.
    const auto noon = at(2026, 12, 28, 12, 30, 0);
    DeviceClock::setUtcOffsetSeconds(0);
    EXPECT_FALSE(DragRank::chekRankIsOpen(on, noon));
}

TEST_F(FightHubRulesTest, TheForwardAllowanceDropsAfterTheCloseDate) {
    const auto defaults = params("{}");
    // The close date itself still has the larger allowance, up to its last second; by default that
    // is the 20th, and the drop from 30 to 10 comes with the 21st.
    EXPECT_EQ(DragRank::CurrDayChallengeForwardTimes(defaults, at(2026, 12, 20, 23, 59, 59)), 30);
    EXPECT_EQ(DragRank::CurrDayChallengeForwardTimes(defaults, at(2026, 12, 21, 0, 0, 0)), 10);
    EXPECT_EQ(DragRank::CurrDayChallengeBackTimes(defaults), 5);
    // Replaces the close date and the later allowance only. The 21st now still gives the default
    // 30, and the 26th, past the new date, gives 3.
    const auto later =
        params(R"({"Rank_Enter_CloseDate": "25", "Rank_AfterTwenty_Daily_ChallengeForward_Times": "3"})");
    EXPECT_EQ(DragRank::CurrDayChallengeForwardTimes(later, at(2026, 12, 21, 12, 0, 0)), 30);
    EXPECT_EQ(DragRank::CurrDayChallengeForwardTimes(later, at(2026, 12, 26, 12, 0, 0)), 3);
}

TEST_F(FightHubRulesTest, TheSuperKingIsSundaysOrTheSecondHalfOfEveryHourInTestMode) {
    // 2026-12-27 is a Sunday, 2026-12-26 a Saturday.
    const struct {
        const char* name;
        const char* params;
        std::int64_t when;
        bool super;
    } cases[] = {
        {"Sunday, switch on", R"({"SuperKingFight_Open": "1"})", at(2026, 12, 27, 10, 0, 0), true},
        {"Sunday, switch off", R"({"SuperKingFight_Open": "0"})", at(2026, 12, 27, 10, 0, 0), false},
        {"Saturday, switch on", R"({"SuperKingFight_Open": "1"})", at(2026, 12, 26, 23, 59, 59), false},
        {"test mode, minute 30", R"({"gameBetaTest": "1", "SuperKingFight_Open": "1"})",
         at(2026, 12, 27, 9, 30, 59), false},
        {"test mode, minute 31", R"({"gameBetaTest": "1"})", at(2026, 12, 23, 9, 31, 0), true},
        {"test mode, minute 59", R"({"gameBetaTest": "1"})", at(2026, 12, 23, 9, 59, 59), true},
    };
    // Test mode replaces the weekday rule and does not add to it: minute 30 on a Sunday is false
    // even with the switch on, while minute 31 on a Wednesday is true without any switch. The half
    // hour starts after minute 30, so 30 itself is outside.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIFightType::isSuperKing(params(c.params), c.when), c.super);
    }
}

TEST_F(FightHubRulesTest, ALadderTeamIsLockedByAPetThatLeftAndNeedsSetUpOnlyWhenEmpty) {
    // The island's only pet; index 99 in the cases below belongs to no pet there.
    pet(11, "3001", 8, "f");
    const struct {
        const char* name;
        std::vector<std::int32_t> team;
        bool locked, needsConfig;
    } cases[] = {
        {"no team", {}, false, true},
        {"zeros only", {0, 0, 0, 0, 0, 0, 0, 0, 0}, false, true},
        {"a pet on the island", {0, 11, 0}, false, false},
        {"a pet that left", {11, 99, 0}, true, false},
    };
    // The two answers are independent. Zeros are empty positions and lock nothing, but a team of
    // nothing else needs setting up. One missing pet locks the team although 11 is still there,
    // and such a team does not count as empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragRank r;
        r.rankArmyList = c.team;
        EXPECT_EQ(r.isLocked(), c.locked);
        EXPECT_EQ(r.checkRankArmyNeedConfig(), c.needsConfig);
    }
}

TEST_F(FightHubRulesTest, AMainReplyMakesAFreshRecordUnlessThePlayerIsNew) {
    // This reply carries isNewRankUser, with the value 0, and gives no record in spite of its
    // ranking; callers have to be ready for a null pointer.
    EXPECT_EQ(DragRank::fromMainReply(Json::parse(R"({"isNewRankUser": 0, "ranking": 4})")), nullptr);
    // Numbers may arrive as text, alone or inside a list: "4" and "12" are read as 4 and 12. A
    // field that the reply lacks, such as seekList, stays nil.
    const auto r = DragRank::fromMainReply(
        Json::parse(R"({"ranking": "4", "rankCash": 3, "rankArmyList": [11, 0, "12"], "other": 1,
                        "topList": {"1": {"oid": "NO"}, "2": {"oid": "p2", "name": "甲"}}})"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ranking, 4);
    EXPECT_EQ(r->rankArmyList, (std::vector<std::int32_t>{11, 0, 12}));
    EXPECT_TRUE(r->seekList.isNil());
    // A place on the ladder is vacant if its oid is "NO", and also if the list has no entry for
    // it, as with "9".
    EXPECT_TRUE(DragRank::isVacant(r->topList["1"]));
    EXPECT_FALSE(DragRank::isVacant(r->topList["2"]));
    EXPECT_TRUE(DragRank::isVacant(r->topList["9"]));
    // A challenge of 10 diamonds: the ladder balance pays first, the rest comes from the account.
    const auto cost = params(R"({"Rank_New_ChallengeCostCash": "10"})");
    // 10 - 3 = 7 has to come from the account. With a balance of 12 the result stops at 0 and does
    // not become -2.
    EXPECT_EQ(r->cashShortfall(cost), 7);
    r->rankCash = 12;
    EXPECT_EQ(r->cashShortfall(cost), 0);
}

TEST_F(FightHubRulesTest, AnEmptySlotIsRefusedByTeamSize) {
    // All nine pets must exist on the island, since the panel treats an index without a pet as an
    // empty position and the team would look smaller than it is.
    for (int i = 1; i <= 9; ++i)
        pet(100 + i, std::to_string(3000 + i), 8, "e");
    auto panel = UIFightConfigTeam1::getInstance();
    const struct {
        const char* name;
        std::int32_t level;
        std::vector<std::int32_t> team;
        const char* refusal;
    } cases[] = {
        {"room left", 5, {101, 102, 0}, ""},
        {"level 5 allows three", 5, {101, 102, 103}, "11级之前可出战3只神兽~~"},
        {"level 11 allows four", 11, {101, 102, 103, 104}, "21级之前可出战4只神兽~~"},
        {"the largest team of all", 150, {101, 102, 103, 104, 105, 106, 107, 108, 109}, "战队已经满员~~~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserProxy::getInstance().user()->level = c.level;
        FightProxy::getInstance()._fightDragonArr = c.team;
        // Level and team are set first and the panel is filled after, so that slotRefusal answers
        // for this case and not for the one before.
        panel->fillPanel(ConfigTeamType::NormalConfig);
        // The text names the first level of the next size, one above the table's key: 10 gives
        // level 11, 20 gives level 21. At the largest size there is no next level to name, so the
        // plain "full" text is used.
        EXPECT_EQ(panel->slotRefusal(), c.refusal);
    }
    // Without a size table there is no bound to name: the team is full, never "0级之前可出战0只".
    GameProxy::getInstance().initGlobalParas(Value::object());
    // An empty team still takes the one pet the panel shows as allowed ("0/1").
    FightProxy::getInstance()._fightDragonArr = {};
    panel->fillPanel(ConfigTeamType::NormalConfig);
    EXPECT_EQ(panel->slotRefusal(), "");
    FightProxy::getInstance()._fightDragonArr = {101};
    panel->fillPanel(ConfigTeamType::NormalConfig);
    EXPECT_EQ(panel->maxTeamNum(), 1);
    EXPECT_EQ(panel->slotRefusal(), "战队已经满员~~~");
    // A stored team longer than nine positions shows only the first nine; gone pets are empty.
    FightProxy::getInstance()._fightDragonArr = {101, 999, 0, 0, 0, 0, 0, 0, 0, 102};
    panel->fillPanel(ConfigTeamType::NormalConfig);
    EXPECT_EQ(panel->shownTeam(), (std::vector<std::int32_t>{101, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(panel->currentPet(), 1);
}

TEST_F(FightHubRulesTest, ThePickerListsHigherLevelsFirstAndTheSlotsOwnPetAtTheTop) {
    // Added before pet 3 of the same level, so the expected order 3, 7 cannot come from the order
    // on the island.
    pet(7, "3001", 10, "f");
    pet(3, "3002", 10, "w");  // the same level: ordered by index
    pet(5, "3008", 15, "f,w");
    pet(9, "3003", 3, "p");  // below level 4: never a candidate
    pet(4, "3004", 4, "m");
    pet(8, "3000", 12, "e");  // in another slot of the team
    const struct {
        const char* name;
        std::vector<std::int32_t> team;
        std::int32_t old;
        const char* letter;
        std::vector<std::int32_t> cards;
    } cases[] = {
        {"all elements, empty slot", {0, 8, 0}, 0, "*", {5, 3, 7, 4}},
        {"fire", {0, 8, 0}, 0, "f", {5, 7}},
        {"water: the two-element pet under both", {0, 8, 0}, 0, "w", {5, 3}},
        {"the slot's own pet first, even below level 4 and of another element", {9, 8, 0}, 9, "w", {9, 5, 3}},
        {"a pet that left counts as an empty slot", {99, 8, 0}, 99, "*", {5, 3, 7, 4}},
        {"no candidate", {0, 8, 0}, 0, "d", {}},
    };
    // The level sorts first, so 5 at level 15 leads 3 and 7 at level 10 and 4 at level 4. Pet 8
    // would come second by level but is already in the team. The slot's own pet is in the team as
    // well, yet it is listed and placed before all others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIFightConfigPetList::cardsFor(c.team, c.old, c.letter), c.cards);
    }
    EXPECT_STREQ(UIFightConfigPetList::tabLetter(0), "*");
    EXPECT_STREQ(UIFightConfigPetList::tabLetter(5), "f");
    EXPECT_STREQ(UIFightConfigPetList::tabLetter(11), "h");
    EXPECT_EQ(UIFightConfigPetList::tabOf("h"), 11);
    EXPECT_EQ(UIFightConfigPetList::tabOf("*"), 0);
    // A letter that has no tab falls back to tab 0, the one for all elements.
    EXPECT_EQ(UIFightConfigPetList::tabOf("x"), 0);
}

TEST_F(FightHubRulesTest, APickedTeamGoesBackByModeAndOnlyToThePanelThatAsked) {
    using Cmd = me::controller::command::fight::CmdFightConfigPetList;
    // Joins name and type into one string, so that the comparison covers both and the order of the
    // targets too.
    auto names = [](const std::vector<Cmd::Target>& targets) {
        std::vector<std::string> out;
        for (const auto& t : targets)
            out.push_back(std::string(t.name) + " " + t.type);
        return out;
    };
    using V = std::vector<std::string>;
    const V second{"FightSelectDragonCommand1 FightSelectDragonCommand1_changeTeam_callBack"};
    const V main{"FightSelectDragonCommand FightSelectDragonCommand_changeTeam_callBack"};
    // An empty opener stands for no particular panel. In normal mode both panels are then told,
    // the second one first; a named opener narrows this to itself. The king fight's command name
    // and its type start differently, so neither can be derived from the other.
    const struct {
        const char* mode;
        const char* opener;
        V targets;
    } cases[] = {
        {ConfigTeamType::NormalConfig, "", {second[0], main[0]}},
        {ConfigTeamType::NormalConfig, "FightSelectDragonCommand", main},
        {ConfigTeamType::NormalConfig, "FightSelectDragonCommand1", second},
        {ConfigTeamType::ExpansionFight, "", second},
        {ConfigTeamType::RankFight, "", main},
        {ConfigTeamType::KingFight,
         "",
         {"KingFightCommand_Config ConfigKingFightCommand_changeTeam_callBack"}},
        {ConfigTeamType::InteractFight,
         "",
         {"InteractConfigFightTeamCommand InteractConfigFightTeamCommand_changeTeam_callBack"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " from " + c.opener);
        EXPECT_EQ(names(Cmd::targets(c.mode, c.opener)), c.targets);
    }
}

}  // namespace
