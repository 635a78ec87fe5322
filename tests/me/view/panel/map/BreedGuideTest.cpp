// The breeding guide's searches on small hand-made parents: the direct pairs, the ladder down the
// categories with its marks and requirements, the texts of its rows, and the kinds the chooser
// lists. Pets away working are never offered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/PetRankVo.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/BreedGuide.h"
#include "me/view/panel/map/UIPeiyuXuanzeAlert.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/map/UIPetRankRewardAlert.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::vo::PetVo;
using me::view::panel::map::BreedGuide;
using Pet = std::shared_ptr<PetVo>;

Pet pet(const std::string& id, const std::string& elements, int category, int work = 0) {
    auto p = std::make_shared<PetVo>();
    p->id = id;
    p->index = "i" + id;
    p->name = id;
    p->attributes = elements;
    p->category = std::to_string(category);
    p->level = 8;
    p->feedCount = PetVo::TIMES_FEED * 7;
    p->work_id = work;
    return p;
}

std::string marks(const BreedGuide::Row& r) {
    std::string out;
    for (const auto& m : r.eArr)
        out += m.element + std::to_string(m.mark);
    return out;
}

TEST(BreedGuideTest, DirectPairsHoldTheElementsAndLieWithinOneCategory) {
    const auto fire2 = pet("3101", "f", 2), water2 = pet("3102", "w", 2), fire2b = pet("3101", "f", 2);
    const std::vector<Pet> parents{fire2, water2, fire2b};
    const struct {
        const char* name;
        Pet wanted;
        std::size_t pairs;
    } cases[] = {
        {"category 3: m 2, 3 lies in 1..3", pet("3301", "f,w", 3), 4},
        {"category 1 still within 1..3", pet("3302", "w,f", 1), 4},
        {"category 5 lies outside", pet("3501", "f,w", 5), 0},
        {"an element no parent carries", pet("3303", "f,m", 3), 0},
        // Fire alone: fire with water both ways; the two fire pets are one kind.
        {"one element", pet("3304", "f", 2), 4},
    };
    for (const auto& c : cases) {
        const auto found = BreedGuide::directPairs(parents, *c.wanted);
        EXPECT_EQ(found.size(), c.pairs) << c.name;
    }
    const auto found = BreedGuide::directPairs(parents, *pet("3301", "f,w", 3));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].first, fire2);
    EXPECT_EQ(found[0].second, water2);
}

TEST(BreedGuideTest, PetsAwayWorkingAreNeverOffered) {
    const auto fire = pet("3101", "f", 2, 10004), water = pet("3102", "w", 2), water2 = pet("3103", "w", 2);
    const std::vector<Pet> parents{fire, water, water2};
    EXPECT_TRUE(BreedGuide::directPairs(parents, *pet("3301", "f,w", 3)).empty());
    // In the ladder the working fire pet still counts towards the marks, but gives no pair.
    const auto rows = BreedGuide::ladder(parents, *pet("3301", "f,w", 3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].num, 1);
    EXPECT_EQ(marks(rows[0]), "f1w1");
    EXPECT_FALSE(rows[0].pair.first);
}

TEST(BreedGuideTest, LadderWalksDownToTheFirstCategoryWithAPair) {
    const auto fire = pet("3101", "f", 2), water = pet("3102", "w", 2);
    const auto rows = BreedGuide::ladder({fire, water}, *pet("3501", "f,w", 5));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].category, 4);
    EXPECT_EQ(rows[0].num, 0);
    EXPECT_EQ(marks(rows[0]), "f0w0");
    EXPECT_EQ(rows[1].category, 3);
    EXPECT_EQ(rows[1].num, 0);
    EXPECT_EQ(rows[2].category, 2);
    EXPECT_EQ(rows[2].num, 2);
    EXPECT_EQ(marks(rows[2]), "f1w1");
    EXPECT_EQ(rows[2].pair.first, fire);
    EXPECT_EQ(rows[2].pair.second, water);
    EXPECT_EQ(BreedGuide::rowCountText(rows[0]), "瑞兽0/2");
    EXPECT_EQ(BreedGuide::rowElementText(rows[2]), "火 1/1、水 1/1");
    EXPECT_TRUE(BreedGuide::ladder({fire, water}, *pet("3001", "f", 1)).empty());
}

TEST(BreedGuideTest, RequirementChangesWhereACategoryCarriesPartOfIt) {
    // Two pets of category 2 with one element set: they cover fire and water but fail the pairing
    // test, so the next requirement is the first basic element missing from it (earth).
    const auto fw1 = pet("3201", "f,w", 2), fw2 = pet("3202", "f,w", 2);
    const auto earth = pet("3103", "e", 1);
    auto rows = BreedGuide::ladder({fw1, fw2, earth}, *pet("3401", "f,w", 3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].num, 1);
    EXPECT_EQ(marks(rows[0]), "f1w1");
    EXPECT_EQ(marks(rows[1]), "e1");
    EXPECT_EQ(rows[1].num, 1);  // one earth pet is half a pair

    // Only water in category 2: the missing fire becomes the requirement below.
    rows = BreedGuide::ladder({pet("3203", "w", 2), pet("3104", "f", 1), pet("3105", "e", 1)},
                              *pet("3402", "f,w", 3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(marks(rows[0]), "f0w1");
    EXPECT_EQ(marks(rows[1]), "f1");
    EXPECT_EQ(rows[1].num, 2);
}

TEST(BreedGuideTest, LastRowLeadsToTheActivitiesForRareElementsElseTheMall) {
    const struct {
        const char* elements;
        bool activities;
    } cases[] = {{"i", true}, {"r", true}, {"c", true}, {"f", false}, {"e,w", false}};
    for (const auto& c : cases) {
        const auto rows = BreedGuide::ladder({}, *pet("3301", c.elements, 2));
        ASSERT_EQ(rows.size(), 1u) << c.elements;
        EXPECT_EQ(rows[0].num, 0) << c.elements;
        EXPECT_EQ(BreedGuide::wantsActivities(rows[0]), c.activities) << c.elements;
    }
    EXPECT_EQ(BreedGuide::elementText({"e", "f", "x", "h"}), "土 火 花 ");
}

TEST(BreedGuideTest, ChooserListsBreedableKindsByCategoryInCatalogOrder) {
    const std::vector<Pet> catalog{pet("3001", "f", 1),  pet("4001", "f", 1), pet("8001", "f", 1),
                                   pet("30701", "f", 3), pet("3801", "f", 8), pet("3002", "w", 1),
                                   pet("3201", "w", 2)};
    const auto kinds = me::view::panel::map::UIPeiyuXuanzeAlert::kindsByCategory(catalog);
    ASSERT_EQ(kinds.size(), 2u);
    ASSERT_EQ(kinds.at(1).size(), 2u);
    EXPECT_EQ(kinds.at(1)[0]->id, "3001");
    EXPECT_EQ(kinds.at(1)[1]->id, "3002");
    EXPECT_EQ(kinds.at(2).size(), 1u);
}

// The rank rewards' cells and the ranking loop's clock.
TEST(BreedRankTest, RewardCellsAndDailyRewardByWeekday) {
    using me::view::panel::map::UIPetRankRewardAlert;
    me::model::vo::PetRankVo row;
    row.rank = "4|10";
    row.weekend1 = "周一|45108|1";
    row.weekend7 = "周日|45108|7";
    EXPECT_EQ(UIPetRankRewardAlert::dailyReward(row, 0), "周日|45108|7");
    EXPECT_EQ(UIPetRankRewardAlert::dailyReward(row, 1), "周一|45108|1");
    const auto c = UIPetRankRewardAlert::cellOf(row, "礼包|99999|2");
    EXPECT_EQ(c.rank, "4~10");
    EXPECT_EQ(c.name, "礼包");
    EXPECT_EQ(c.point, "99999*2");  // an item the catalog lacks shows its id
    row.rank = "3";
    EXPECT_EQ(UIPetRankRewardAlert::cellOf(row, "").rank, "3");
}

TEST(BreedRankTest, RankingLoopAsksOnlyInTheLastQuarterHourOfTheDayOrWeek) {
    using platform::runtime::DeviceClock;
    const auto at = [](int weekday, int h, int m) {
        DeviceClock::LocalTime t;
        t.weekday = weekday;
        t.hours = h;
        t.minutes = m;
        return t;
    };
    const struct {
        int tab;
        DeviceClock::LocalTime t;
        bool due;
    } cases[] = {
        {0, at(3, 23, 50), true},  {0, at(3, 23, 45), true}, {0, at(3, 23, 44), false},
        {0, at(3, 22, 50), false}, {1, at(0, 23, 50), true}, {1, at(3, 23, 50), false},
        {1, at(0, 23, 44), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(me::view::panel::map::UIPetBreedMap::rankRefreshDue(c.tab, c.t), c.due)
            << c.tab << " " << c.t.weekday << " " << c.t.hours << ":" << c.t.minutes;
    // 2026-12-27 was a Sunday (UTC+8 noon).
    DeviceClock::setUtcOffsetSeconds(8 * 3600);
    EXPECT_EQ(DeviceClock::toLocal(1798344000).weekday, 0);
    EXPECT_EQ(DeviceClock::toLocal(1798344000 + 86400).weekday, 1);
    DeviceClock::reset();
}

}  // namespace
