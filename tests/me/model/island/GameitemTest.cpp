// Catalog game items: contents, prices and pay kinds, sub-tabs, and the item constants.

#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "fw/utils/JSONUtil.h"
#include "me/constant/AttributeTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/ItemIdRange.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"

namespace islandtest {
namespace {

using me::constant::ConstPayType;
using me::model::vo::PetVo;
using me::model::vo::StoneVo;
using me::model::vo::map::ItemBuild;
using me::model::vo::map::Model_Gameitem;

// The row is a single object rather than an array, so the converted list is read at index 0. at()
// throws on an empty list instead of reading past its end, and the result is returned by value
// because the list is a temporary.
Model_Gameitem item(const Value& row) {
    return fw::utils::JSONUtil::toArray<Model_Gameitem>(row).at(0);
}

class GameitemTest : public CatalogTest {};

TEST_F(GameitemTest, PayKindAndPriceOfSampleItems) {
    struct Case {
        const char* id;
        ConstPayType kind;
        int price;
        const char* letter;
    } cases[] = {
        {"1000", ConstPayType::Gold, 100, "g"},     // gold only
        {"1201", ConstPayType::Kixc, 100, "kixc"},  // platform coin before the zero gold
        {"5024", ConstPayType::Gem, 100, "c"},
        {"6010", ConstPayType::Invalid, 0, "g"},     // "0" coin, zero gold: no price
        {"7000", ConstPayType::Hornor, 50000, "g"},  // every pay type but coin and diamonds reads as gold
    };
    for (const auto& c : cases) {
        auto g = catalog().getGameitemById(c.id);
        // Stops the test when the id is missing from the catalog, since the next lines dereference
        // g.
        ASSERT_TRUE(g) << c.id;
        EXPECT_EQ(g->payType(), c.kind) << c.id;
        EXPECT_EQ(g->costPrice(), c.price) << c.id;
        EXPECT_EQ(g->payTypeStr(), c.letter) << c.id;
    }
}

// A non-empty cost wins over everything in prize; inside prize, c wins over h and h over g. With
// {"g":100,"c":3,"h":9} and no cost the answer is Gem at 3, and without c it is Hornor at 9. rmb
// is tried on its own, so these rows do not fix its place in the order.
TEST_F(GameitemTest, PriceOrderOfOneRowWithSeveralCurrencies) {
    struct Case {
        const char* prize;
        const char* cost;
        ConstPayType kind;
        int price;
    } cases[] = {
        {R"({"g":100})", "", ConstPayType::Gold, 100},
        {R"({"g":100})", "50", ConstPayType::Kixc, 50},
        {R"({"g":100,"c":3,"h":9})", "", ConstPayType::Gem, 3},
        {R"({"g":100,"h":9})", "", ConstPayType::Hornor, 9},
        {R"({"rmb":6})", "", ConstPayType::RMB, 6},
        {R"({})", "", ConstPayType::Invalid, 0},
    };
    for (const auto& c : cases) {
        const Model_Gameitem g = item(Value::object({{"prize", c.prize}, {"cost", c.cost}}));
        EXPECT_EQ(g.payType(), c.kind) << c.prize << c.cost;
        EXPECT_EQ(g.costPrice(), c.price) << c.prize << c.cost;
    }
}

TEST_F(GameitemTest, ContentsResolveByIdRangeAndAreCopiesForEachCaller) {
    // One id for each way of resolving: 1 a resource, 4001 a stone, 3000 a pet, 1005 a building
    // and 999999 in no range. The ids are deliberately unsorted, and the checks by index below
    // expect the order of the text to be kept.
    const Model_Gameitem g =
        item(Value::object({{"content", R"({"1":100,"4001":2,"3000":1,"1005":1,"999999":4})"}}));
    auto items = g.getItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->id, "1");
    EXPECT_EQ(items[0]->name, "金币");
    EXPECT_EQ(items[0]->count, 100);
    ASSERT_TRUE(std::dynamic_pointer_cast<StoneVo>(items[1]));
    EXPECT_EQ(items[1]->count, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<PetVo>(items[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemBuild>(items[3]));
    // An id of no kind stays a plain item with its count.
    EXPECT_EQ(items[4]->id, "999999");
    EXPECT_EQ(items[4]->count, 4);
    EXPECT_TRUE(g.hasPet());
    EXPECT_TRUE(g.hasBuild());

    // Writes into an entry that was handed out, then asks for the list again: the count is still
    // 2, so the write did not reach what the next caller gets.
    items[1]->count = 77;
    EXPECT_EQ(g.getItems()[1]->count, 2);
    // The true flag drops the coins of id 1. The last part is a bare "*4" because 999999 has no
    // name to put before its count.
    EXPECT_EQ(g.getItemsListStr(true), "1级生命符石*2,土石兽*1," + g.getItems()[3]->name + "*1,*4");
}

TEST_F(GameitemTest, ListTextLeavesOutCoinsOnRequest) {
    const Model_Gameitem g = item(Value::object({{"content", R"({"1":100,"45101":2})"}}));
    const Model_Gameitem empty = item(Value::object({{"content", "{}"}}));
    // Empty contents give an empty text, without a stray separator or count.
    EXPECT_EQ(empty.getItemsListStr(), "");
    // 45101 is not in the sample's stone table: it resolves to nothing and stays a plain item.
    EXPECT_EQ(g.getItemsListStr(false, "|"), "金币*100|*2");
}

// Two entries come out: the resource 2 from content and the pet 3001 from adultpets. The record
// with type 4001, an id in the stone range, yields no entry. The numbers of the first record are
// held as text and must still arrive as integers.
TEST_F(GameitemTest, GrownPetsFromPropertiesKeepLevelStarsAndCountWithoutThePetFlag) {
    const Model_Gameitem g = item(Value::object(
        {{"content", R"({"2":5})"},
         {"properties",
          R"({"adultpets":[{"type":"3001","level":"15","currStar":"2","count":"3"},{"type":"4001","level":1}]})"}}));
    const auto items = g.getItems();
    ASSERT_EQ(items.size(), 2u);
    auto pet = std::dynamic_pointer_cast<PetVo>(items[1]);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->petLvl(), 15);
    EXPECT_EQ(pet->currStar, 2);
    EXPECT_EQ(pet->count, 3);
    EXPECT_EQ(pet->adultIndex(), "3001_15_2");
    // hasPet() stays false although the list holds a PetVo, so a caller who must find grown pets
    // too has to look through getItems().
    EXPECT_FALSE(g.hasPet());
}

// "3,12" with tab "1" is the case that matters: a plain substring search would find the 1 inside
// 12 and put the item in the wrong tab.
TEST_F(GameitemTest, SubTabMembershipComparesWholeEntries) {
    struct Case {
        const char* shopSecond;
        const char* tab;
        bool in;
    } cases[] = {
        {"1,7", "1", true}, {"3,12", "1", false}, {"3,12", "12", true}, {"", "1", false}, {"2", "2", true}};
    for (const auto& c : cases)
        EXPECT_EQ(item(Value::object({{"shopSecond", c.shopSecond}})).isBelongEle(c.tab), c.in)
            << c.shopSecond << " " << c.tab;
}

TEST(ItemConstantsTest, ElementNamesAndIdRanges) {
    using me::constant::AttributeTypeConst;
    using me::constant::ItemIdRange;
    EXPECT_EQ(AttributeTypeConst::getStrByAttribute("0"), "通用");
    // Element "0" has a general name for pets but none for buildings, so the two lookups cannot
    // replace each other.
    EXPECT_EQ(AttributeTypeConst::getStrByAttributeBuild("0"), "");
    EXPECT_EQ(AttributeTypeConst::getStrByAttribute("m"), "金属");
    EXPECT_EQ(AttributeTypeConst::getStrByAttributeBuild("i"), "冰系领地");
    EXPECT_EQ(AttributeTypeConst::getStrByAttribute("z"), "");
    // Both ends of the building range (1000 to 2999) and of the pet range (3000 to 3999) are
    // tried, along with the first stone id, 4000. Each row expects at most one flag, so an id that
    // fell into two ranges would fail here.
    struct Case {
        int id;
        bool build, pet, stone, segment;
    } cases[] = {{1000, true, false, false, false},   {2999, true, false, false, false},
                 {3000, false, true, false, false},   {3999, false, true, false, false},
                 {4000, false, false, true, false},   {45408, false, false, true, false},
                 {63008, false, false, true, false},  {69999, false, false, true, false},
                 {200000, false, false, false, true}, {999, false, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ItemIdRange::isBuild(c.id), c.build) << c.id;
        EXPECT_EQ(ItemIdRange::isPet(c.id), c.pet) << c.id;
        EXPECT_EQ(ItemIdRange::isStone(c.id), c.stone) << c.id;
        EXPECT_EQ(ItemIdRange::isSegment(c.id), c.segment) << c.id;
    }
}

}  // namespace
}  // namespace islandtest
