// The prices of paid breeding as tables: the split into free uses, stones and diamonds, the
// silver and gold configurations, and the texts that name a price.

#include <gtest/gtest.h>

#include <string>

#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/BreedCost.h"

namespace {

using me::view::panel::map::BreedCost;
using Split = BreedCost::Split;
using Uses = BreedCost::FreeUses;

// The longer of the two hatching times counts, and a started hour is charged whole: 3601 s makes 2
// units, and 5400 s beside 7200 s also makes 2, since 7200 s fills exactly two hours. An
// unreadable time does not spoil the other parent's: "junk" beside 60 s still gives 1.
TEST(BreedCost, UnitsAreStartedHoursOfTheSlowerParent) {
    const struct {
        const char *a, *b;
        int units;
    } cases[] = {
        {"3600", "1200", 1}, {"3601", "3600", 2}, {"5400", "7200", 2}, {"0", "", 0}, {"junk", "60", 1}};
    for (const auto& c : cases) {
        me::model::vo::PetVo a, b;
        a.hatching_time = c.a;
        b.hatching_time = c.b;
        EXPECT_EQ(BreedCost::unitsOf(a, b), c.units) << c.a << " " << c.b;
    }
}

// A FreeUses reads level, uses spent, allowance; a Split reads free uses, stones, diamonds. Table
// rows are filled by position, so the order of these members matters.
TEST(BreedCost, SplitsIntoFreeUsesStonesAndDiamonds) {
    // Ten uses left for ten breeds leave nothing to pay, although the breeds make 20 units. With
    // fewer uses than breeds each use takes off one unit: 6 breeds of 2 units less 4 uses cost 8.
    // An overspent allowance counts as none left, so 7 spent of 5 still costs 2 diamonds, not 4.
    const struct {
        const char* name;
        int unitsPerBreed, count;
        Uses uses;
        int stonesHeld;
        Split want;
    } quick[] = {
        {"enough free uses", 2, 10, {20, 0, 10}, 0, {10, 0, 0}},
        // Two free uses take two of the twenty units; five stones, then thirteen diamonds.
        {"some free uses", 2, 10, {20, 3, 5}, 5, {2, 5, 13}},
        {"a free use is one unit, not one breed", 2, 6, {20, 1, 5}, 0, {4, 0, 8}},
        {"free uses beyond the units", 0, 3, {20, 1, 3}, 4, {2, 0, 0}},
        {"allowance used up", 2, 10, {20, 5, 5}, 0, {0, 0, 20}},
        {"above level 20 never free", 1, 3, {21, 0, 100}, 1, {0, 1, 2}},
        {"more stones than needed", 3, 1, {30, 0, 0}, 9, {0, 3, 0}},
        {"used beyond the allowance", 1, 2, {10, 7, 5}, 0, {0, 0, 2}},
    };
    for (const auto& c : quick)
        EXPECT_EQ(BreedCost::quick(c.unitsPerBreed, c.count, c.uses, c.stonesHeld), c.want) << c.name;

    // Here one free use pays for the whole breed, whatever its units: at level 20 with 4 of 5
    // spent, three units cost {1, 0, 0} and the five stones stay untouched.
    const struct {
        const char* name;
        int units;
        Uses uses;
        int stonesHeld;
        Split want;
    } continuous[] = {
        {"one stone, three units", 3, {30, 0, 0}, 1, {0, 1, 2}},
        {"five stones, three units", 3, {30, 0, 0}, 5, {0, 3, 0}},
        {"no stones", 3, {30, 0, 0}, 0, {0, 0, 3}},
        {"level 20 with a free use left", 3, {20, 4, 5}, 5, {1, 0, 0}},
        {"level 21 pays", 3, {21, 4, 5}, 1, {0, 1, 2}},
        {"level 20, last use spent", 2, {20, 5, 5}, 0, {0, 0, 2}},
    };
    for (const auto& c : continuous)
        EXPECT_EQ(BreedCost::continuous(c.units, c.uses, c.stonesHeld), c.want) << c.name;
}

TEST(BreedCost, SilverAndGoldByTheirCostLetter) {
    // Only "n" multiplies count by units and spends stones: 5 × 2 = 10 units, less 4 stones,
    // leaves 6 diamonds, reported as type "c". A fixed cost is for the whole order, so 50 stays 50
    // for ten breeds. The price is filled in even when it can't be paid, but an unknown letter
    // gives no price and is never payable.
    const struct {
        const char* name;
        const char* type;
        int cost, count, unitsPerBreed, stonesHeld, cash, yuanbao;
        BreedCost::Paid want;
    } cases[] = {
        {"by time, stones first", "n", 0, 5, 2, 4, 6, 0, {"c", 6, 4, true}},
        {"by time, short of diamonds", "n", 0, 5, 2, 0, 9, 0, {"c", 10, 0, false}},
        {"fixed diamonds", "c", 50, 10, 2, 9, 50, 0, {"c", 50, 0, true}},
        {"fixed yuanbao, too few", "y", 30, 10, 2, 0, 999, 29, {"y", 30, 0, false}},
        {"unknown letter", "x", 1, 1, 1, 0, 999, 999, {"", 0, 0, false}},
    };
    for (const auto& c : cases) {
        const auto p =
            BreedCost::paid(c.type, c.cost, c.count, c.unitsPerBreed, c.stonesHeld, c.cash, c.yuanbao);
        EXPECT_EQ(p.type, c.want.type) << c.name;
        EXPECT_EQ(p.amount, c.want.amount) << c.name;
        EXPECT_EQ(p.stones, c.want.stones) << c.name;
        EXPECT_EQ(p.payable, c.want.payable) << c.name;
    }
}

// Whole texts are compared, so punctuation counts: continuousTip ends in a full stop, paidTip does
// not. Parts that are zero are left out, and quickQuestion names diamonds before stones although
// Split holds them the other way round.
TEST(BreedCost, TipsAndQuestionsNameThePrice) {
    const std::string r1 = R"(<font color="#ff0000">1</font>)";
    const std::string r2 = R"(<font color="#ff0000">2</font>)";
    const struct {
        std::string got, want;
    } cases[] = {
        {BreedCost::continuousTip({1, 0, 0}, 2),
         "消耗" + r1 + "次免费培育次数，剩余" + r2 + "次。<br/>免费剩余次数只在20级前生效哦~"},
        {BreedCost::continuousTip({0, 1, 2}, 0), "消耗1个培育石，2钻石。"},
        {BreedCost::continuousTip({0, 3, 0}, 0), "消耗3个培育石。"},
        {BreedCost::continuousTip({0, 0, 3}, 0), "消耗3钻石。"},
        {BreedCost::paidTip("n", {"c", 6, 4, true}), "消耗4个培育石，6钻石"},
        {BreedCost::paidTip("n", {"c", 0, 4, true}), "消耗4个培育石"},
        {BreedCost::paidTip("c", {"c", 50, 0, true}), "消耗50钻石"},
        {BreedCost::paidTip("y", {"y", 30, 0, true}), "消耗30元宝"},
        {BreedCost::quickQuestion({0, 5, 13}), "是否消耗13钻石和5培育石进行快速培育~"},
        {BreedCost::quickQuestion({10, 0, 0}), "是否消耗10免费次数，进行快速培育~"},
        {BreedCost::quickQuestion({2, 5, 13}), "是否消耗2免费次数、13钻石和5培育石进行快速培育~"},
        {BreedCost::shortPrompt("y"), "元宝数量不足，是否进入元宝充值以继续培育？"},
        {BreedCost::shortPrompt("n"), "钻石数量不足，是否进入商城充值以继续培育？"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
