// The feeding rules on hand-made pets: the caps and their warnings, the evolve button's tests,
// the one-key plan and the bar's steps.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/PetFeedRules.h"

namespace {

using me::model::vo::PetVo;
using me::view::panel::map::PetFeedRules;
using Kind = PetFeedRules::OneKeyPlan::Kind;

// A pet whose stored level gives its stage, with its feed count.
PetVo pet(int storedLevel, int feedCount) {
    // Fields not set here keep PetVo's defaults, so a case depends on nothing but the stored level
    // and the feed count.
    PetVo p;
    p.level = storedLevel;
    p.feedCount = feedCount;
    return p;
}

// Level k costs 10 × k food a feed.
std::optional<double> tenPerLevel(int level) {
    return 10.0 * level;
}

// The player cap has a floor: at player level 10 or 14 a pet is still fed at 14 and stopped at 15
// with kAboveLimit, while at player level 20 it stops on reaching 20 with kAboveMaster. The altar
// cap is exclusive too: with altar 11, a pet at 10 may be fed and one at 11 may not.
TEST(PetFeedRulesTest, OneFeedIsRefusedAboveEitherCap) {
    const struct {
        int pet, player, altar;
        const char* warning;
    } cases[] = {
        {20, 20, 30, PetFeedRules::kAboveMaster},
        {19, 20, 30, nullptr},
        {15, 10, 30, PetFeedRules::kAboveLimit},
        {14, 10, 30, nullptr},
        {11, 30, 11, PetFeedRules::kAltarLimit},
        {10, 30, 11, nullptr},
        {14, 14, 15, nullptr},
        {15, 14, 45, PetFeedRules::kAboveLimit},
    };
    for (const auto& c : cases) {
        const auto refusal = PetFeedRules::feedRefusal(c.pet, c.player, c.altar);
        // A null warning marks a feed that must be allowed. Wrapping the expected text in a
        // std::string compares contents, not pointers.
        if (c.warning)
            EXPECT_EQ(refusal, std::optional<std::string>(c.warning))
                << c.pet << "/" << c.player << "/" << c.altar;
        else
            EXPECT_FALSE(refusal) << c.pet << "/" << c.player << "/" << c.altar;
    }
}

// Evolving needs one level more room under the altar than feeding does: 14 under altar 15 is
// refused here, yet the feeding table lets a pet at 14 with altar 15 eat.
TEST(PetFeedRulesTest, EvolvingStaysBelowTheAltarCapAndOutOfThePark) {
    EXPECT_EQ(PetFeedRules::evolveRefusal(14, 20, 15, false),
              std::optional<std::string>(PetFeedRules::kAltarLimit));
    EXPECT_FALSE(PetFeedRules::evolveRefusal(14, 20, 30, false));
    EXPECT_EQ(PetFeedRules::evolveRefusal(3, 20, 30, true),
              std::optional<std::string>(PetFeedRules::kInPark));
    EXPECT_EQ(PetFeedRules::evolveRefusal(20, 20, 30, false),
              std::optional<std::string>(PetFeedRules::kAboveMaster));
}

// Four feeds fill a level, so 18 feeds mean level 5 with two done. A cap is reached with no feeds
// into it: altar 11 ends at 40, which is 4 × 10. An advance point is filled to the end: level 3
// ends at 12 and level 14 at 56. The 1e9 food rows keep food from being the limit.
TEST(PetFeedRulesTest, OneKeyPlansTheLevelTheFoodAndTheCapsAllow) {
    const struct {
        const char* name;
        int storedLevel, feedCount, player, altar;
        double food;
        Kind kind;
        int target, newFeedCount;
        double cost;
        const char* message;
    } cases[] = {
        // Level 5 with 2 feeds: the rest of 5, all of 6 and 7, two feeds of 8 (100+240+280+160).
        {"food runs out in a level", 4, 18, 30, 30, 800, Kind::Ask, 8, 30, 780,
         "是否花费780食物将该神兽喂养至8级？"},
        {"altar cap", 4, 32, 30, 11, 1e9, Kind::Ask, 11, 40, 90 * 4 + 100 * 4,
         "是否花费760食物将该神兽喂养至11级？"},
        {"player cap", 15, 72, 20, 30, 1e9, Kind::Ask, 20, 76, 190 * 4,
         "是否花费760食物将该神兽喂养至20级？"},
        {"advance point of stage 1", 1, 5, 30, 30, 1e9, Kind::Ask, 3, 12, 3 * 20 + 4 * 30,
         "是否花费180食物将该神兽喂养至3级？"},
        {"advance point of stage 2", 4, 50, 30, 30, 1e9, Kind::Ask, 14, 56, 2 * 130 + 4 * 140,
         "是否花费820食物将该神兽喂养至14级？"},
        {"within the level", 4, 17, 30, 30, 100, Kind::Ask, 5, 19, 100, "   是否花费100食物喂养该神兽2次？"},
        {"less than one feed", 4, 17, 30, 30, 49, Kind::NoFood, 5, 0, 0, ""},
        {"pet at the player's level", 15, 76, 20, 30, 1e9, Kind::Refused, 0, 0, 0,
         PetFeedRules::kAboveMaster},
        {"pet at the altar cap", 4, 40, 30, 11, 1e9, Kind::Refused, 0, 0, 0, PetFeedRules::kAltarLimit},
    };
    // A plan that stays inside the current level has its own message, which counts feeds instead
    // of naming a level: 100 food buys two feeds at 50.
    for (const auto& c : cases) {
        const auto plan =
            PetFeedRules::oneKey(pet(c.storedLevel, c.feedCount), c.player, c.altar, c.food, tenPerLevel);
        EXPECT_EQ(plan.kind, c.kind) << c.name;
        EXPECT_EQ(plan.message, c.message) << c.name;
        // Refused and NoFood plans are compared by kind and message alone, so the numbers in their
        // rows are not checked.
        if (c.kind != Kind::Ask) continue;
        EXPECT_EQ(plan.target, c.target) << c.name;
        EXPECT_EQ(plan.newFeedCount, c.newFeedCount) << c.name;
        EXPECT_DOUBLE_EQ(plan.cost, c.cost) << c.name;
        EXPECT_LE(plan.cost, c.food) << c.name;
        PetVo after = pet(c.storedLevel, plan.newFeedCount);
        // Twelve feeds at stored level 1 must still read as level 3 at most, although four feeds a
        // level would otherwise give 4.
        EXPECT_LE(after.petLvl(), c.target) << c.name;
    }
}

TEST(PetFeedRulesTest, OneKeyStopsAtALevelWithoutAFeedingRow) {
    // The return type is spelled out because the two returns, nullopt and a double, would not
    // deduce to one type.
    const auto upToSix = [](int level) -> std::optional<double> {
        if (level > 6) return std::nullopt;
        return 10.0;
    };
    // Sixteen feeds are level 5 with none done. Levels 5 and 6 take eight feeds at 10 each, giving
    // 24 feeds and a cost of 80, and the plan ends on reaching 7, which has no price.
    const auto plan = PetFeedRules::oneKey(pet(4, 16), 30, 30, 1e9, upToSix);
    ASSERT_EQ(plan.kind, Kind::Ask);
    EXPECT_EQ(plan.target, 7);
    EXPECT_EQ(plan.newFeedCount, 24);
    EXPECT_DOUBLE_EQ(plan.cost, 80);
}

// A full bar wraps to 0 unless the pet stands at an advance point, where it stays at 1. A start
// already past the target, 0.3 against 0.25, must settle on the target.
TEST(PetFeedRulesTest, TheBarEndsExactlyOnItsTarget) {
    const struct {
        double from, target;
        bool advance;
        double end;
    } cases[] = {
        {0, 0.25, false, 0.25},
        {0.25, 0.5, false, 0.5},
        {0.5, 0.75, false, 0.75},
        {0.75, 1, false, 0},
        {0.75, 1, true, 1},
        {0.7, 0.75, false, 0.75},
        {0.15000000000000002, 0.25, false, 0.25},
        {0.3, 0.25, false, 0.25},
        {0.999999, 1, false, 0},
    };
    for (const auto& c : cases) {
        double value = c.from;
        int ticks = 0;
        PetFeedRules::BarStep step;
        do {
            step = PetFeedRules::barTick(value, c.target, c.advance);
            if (!step.done) {
                EXPECT_LE(step.value, c.target + 1e-12) << c.from << "→" << c.target;
            }
            // Each tick starts from the value the last one returned, so rounding errors add up as
            // they would in a running bar. The cap of 100 ends the loop if done is never reported.
            value = step.value;
        } while (!step.done && ++ticks < 100);
        EXPECT_TRUE(step.done) << c.from << "→" << c.target;
        EXPECT_DOUBLE_EQ(value, c.end) << c.from << "→" << c.target;
        EXPECT_LE(ticks, 6) << c.from << "→" << c.target;
    }
}

}  // namespace
