// The arena campaign's rules that need no server: marker states, the stamina shown and its
// countdown start, the island drawn after a fight, the detail's controls by stars, tries and boss
// gate, the result's star offsets and the stamina purchase's offers.

#include <gtest/gtest.h>

#include <string>

#include "me/view/panel/fight/arenas/UIArenasDetail.h"
#include "me/view/panel/fight/arenas/UIArenasGateView.h"
#include "me/view/panel/fight/arenas/UIArenasResult.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/panel/fight/arenas/UIPanelBuyPower.h"
#include "platform/data/Json.h"

namespace {

using me::view::panel::fight::arenas::UIArenasDetail;
using me::view::panel::fight::arenas::UIArenasGateView;
using me::view::panel::fight::arenas::UIArenasResult;
using me::view::panel::fight::arenas::UILevelScene;
using me::view::panel::fight::arenas::UIPanelBuyPower;
using State = UIArenasGateView::State;

// A gate below the frontier is cleared, the frontier itself is open to fight and any gate above it
// is locked. With the frontier at 45, gate 44 is cleared and 46 is locked.
TEST(ArenaCampaignRulesTest, EachGateIsClearedFrontierOrLockedByTheFrontier) {
    const struct {
        int gate, frontier;
        State state;
    } cases[] = {{31, 45, State::cleared}, {44, 45, State::cleared}, {45, 45, State::frontier},
                 {46, 45, State::locked},  {60, 45, State::locked},  {1, 1, State::frontier}};
    for (const auto& c : cases)
        EXPECT_EQ(UIArenasGateView::stateOf(c.gate, c.frontier), c.state) << c.gate << " at " << c.frontier;
}

// The shown value is regular plus beyond, limited by the cap: 20 + 15 = 35 becomes 30. A negative
// beyond counts as zero, so 5 and -1 show 5. The fraction stops at 1, as 30/20 does. Recovery is
// judged by the shown value: 19 regular and 1 beyond reach 20, so no countdown runs although the
// regular points are below the maximum.
TEST(ArenaCampaignRulesTest, TheStaminaShownCountsBoughtPointsUpToTheCap) {
    const struct {
        int regular, beyond, cap, max, period;
        int shown;
        const char* text;
        double fraction;
        bool recovering;
    } cases[] = {
        {20, 15, 30, 20, 300, 30, "30/20", 1.0, false},
        {5, -1, 30, 20, 300, 5, "5/20", 0.25, true},
        {12, 0, 60, 20, 300, 12, "12/20", 0.6, true},
        {19, 1, 60, 20, 300, 20, "20/20", 1.0, false},
        // No cap in the configuration caps nothing.
        {20, 15, 0, 20, 300, 35, "35/20", 1.0, false},
        // No maximum or no period: nothing to divide, no countdown.
        {0, 6, 60, 0, 300, 6, "6/0", 0.0, false},
        {3, 0, 60, 20, 0, 3, "3/20", 0.0, false},
    };
    for (const auto& c : cases) {
        const auto s = UILevelScene::stamina(c.regular, c.beyond, c.cap, c.max, c.period);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.text, c.text);
        EXPECT_DOUBLE_EQ(s.fraction, c.fraction);
        EXPECT_EQ(s.recovering, c.recovering);
    }
}

// Ten seconds after the timestamp, 300 - 10 leaves 290. When exactly one period has passed, the
// count starts again at 300 and not at 0. A timestamp 40 seconds ahead of the clock lengthens the
// wait to 340, and a period of zero gives 0.
TEST(ArenaCampaignRulesTest, TheCountdownStartsAtThePeriodLessTheTimeSinceTheTimestamp) {
    const struct {
        double now;
        long long ts;
        int period, start;
    } cases[] = {{1000, 990, 300, 290}, {1000, 700, 300, 300}, {1000, 1040, 300, 340}, {1000, 0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(UILevelScene::countDownStart(c.now, c.ts, c.period), c.start) << c.ts;
}

// Gate 0 means that no gate is given, and the island passed in is used. Otherwise the gate
// decides: gate 17 draws island 1 even when 2 was passed. The result is held between 1 and 7, so
// island 8 becomes 7 and island 0 becomes 1.
TEST(ArenaCampaignRulesTest, AFillAfterAFightDrawsTheIslandOfTheGate) {
    const struct {
        int island, gate, shown;
    } cases[] = {{2, 0, 2}, {2, 45, 2}, {2, 17, 1}, {1, 31, 2}, {8, 0, 7}, {7, 211, 7}, {0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(UILevelScene::shownIsland(c.island, c.gate), c.shown) << c.island << "/" << c.gate;
}

// Sweeping needs three stars. On a normal gate the tries left are max less fightCount: 3 - 2 = 1
// allows a single sweep but not a multiple one, and zero or less sets none. The multiple sweep's
// count keeps the raw difference, such as 3 - 5 = -2, while the tries text stops at 0. A boss gate
// ignores the fight count, offers 5 and leaves the tries text empty.
TEST(ArenaCampaignRulesTest, TheDetailShowsItsSweepControlsByStarsTriesAndBossGate) {
    const struct {
        int stars;
        bool boss;
        int fightCount, max;
        bool once, multi, none;
        double okX;
        const char *multiCount, *tries;
    } cases[] = {
        {2, false, 0, 3, false, false, false, 343, "", "3"},
        {0, true, 0, 3, false, false, false, 343, "", ""},
        {3, false, 0, 3, true, true, false, 205, "3", "3"},
        {3, false, 2, 3, true, false, false, 205, "1", "1"},
        {3, false, 3, 3, false, false, true, 205, "0", "0"},
        // Above the maximum the tries left read 0.
        {3, false, 5, 3, false, false, true, 205, "-2", "0"},
        {3, true, 9, 3, true, true, false, 205, "5", ""},
    };
    for (const auto& c : cases) {
        const auto got = UIArenasDetail::controlsFor(c.stars, c.boss, c.fightCount, c.max);
        SCOPED_TRACE(std::to_string(c.stars) + (c.boss ? " boss " : " normal ") +
                     std::to_string(c.fightCount));
        EXPECT_EQ(got.once, c.once);
        EXPECT_EQ(got.multi, c.multi);
        EXPECT_EQ(got.none, c.none);
        // This follows from the stars alone, so the table has no column for it.
        EXPECT_EQ(got.sweepInfo, c.stars >= 3);
        EXPECT_DOUBLE_EQ(got.okX, c.okX);
        EXPECT_EQ(got.multiCount, c.multiCount);
        EXPECT_EQ(got.triesLeft, c.tries);
    }
}

// Each star stands 95 further right than the last. The second argument is added to y for the
// middle star: -20 + 12 = -8, which is lower on the stage because y grows downwards.
TEST(ArenaCampaignRulesTest, EachStarsEffectSitsAlongTheBarEverySecondOneLower) {
    const double x[] = {-25, 70, 165}, y[] = {-20, -8, -20};
    for (int i = 0; i < 3; ++i) {
        const auto p = UIArenasResult::starOffset(i, 12);
        EXPECT_DOUBLE_EQ(p.x, x[i]);
        EXPECT_DOUBLE_EQ(p.y, y[i]);
    }
}

// The count of purchases made today is the key into the list, but it goes no higher than max - 1.
// With a maximum of 3, counts 3 and 4 both read entry "2", giving price 80, points 15 and letter
// y. With a maximum of 9, count 3 reads entry "3", whose price is not a number, so the offer is
// invalid.
TEST(ArenaCampaignRulesTest, ThePurchaseOfferFollowsTodaysCount) {
    const auto list =
        platform::data::Json::parse(R"({"0":"20,10,c","1":"40,10,g","2":"80,15,y","3":"x,1,c"})");
    const struct {
        int count, max;
        bool valid;
        int price, points;
        const char* letter;
    } cases[] = {
        {0, 3, true, 20, 10, "c"},
        {1, 3, true, 40, 10, "g"},
        // At the maximum the last purchase's offer stays.
        {3, 3, true, 80, 15, "y"},
        {4, 3, true, 80, 15, "y"},
        // An entry the list lacks, or that is not a price, offers nothing.
        {5, 8, false, 0, 0, ""},
        {3, 9, false, 0, 0, ""},
        {-1, 3, false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const auto o = UIPanelBuyPower::offerFor(list, c.count, c.max);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(o.valid, c.valid);
        EXPECT_EQ(o.price, c.price);
        EXPECT_EQ(o.points, c.points);
        EXPECT_EQ(o.letter, c.letter);
    }
    // A list that is a JSON array and not an object offers nothing, even for count 0.
    EXPECT_FALSE(UIPanelBuyPower::offerFor(platform::data::Json::parse("[1]"), 0, 3).valid);
    EXPECT_EQ(UIPanelBuyPower::dailyLine(0, 3), "今日购买次数: 0/3");
}

}  // namespace
