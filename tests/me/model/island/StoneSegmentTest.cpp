// Stones and fragments: tables, copies per lookup, protection stones and clones.

#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "URI.h"

namespace islandtest {
namespace {

using me::model::proxy::SegmentProxy;
using me::model::proxy::StoneProxy;

// Exercises the stone and fragment tables through their shared proxies: rows go in as key-value
// objects, and come back as records, sorted lists or clones. Both proxies are singletons, so a
// table that one test swaps in is not tied to that test's lifetime. Lookups hand out records the
// caller may change, and a failed lookup gives an empty pointer and a log line.
class StoneSegmentTest : public CatalogTest {};

TEST_F(StoneSegmentTest, StoneLookupsAreNewRecordsAndMissingIdsAreLogged) {
    auto a = StoneProxy::getInstance().getStoneById("4001");
    auto b = StoneProxy::getInstance().getStoneById("4001");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->name, "1级生命符石");
    EXPECT_EQ(a->type, 1);
    EXPECT_EQ(a->data1, 2);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(a->picUrl(), URI::picUrl() + "stone/4001_stone_g_1.png");
    // Changing one record must reach neither its twin nor the table, so b and a third lookup both
    // still count 1.
    a->count = 9;
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(StoneProxy::getInstance().getStoneById("4001")->count, 1);

    EXPECT_FALSE(StoneProxy::getInstance().getStoneById("4999"));
    EXPECT_NE(logText().find("未找到石头，id：4999"), std::string::npos);
    // This relies on 200001 being absent from the table; the clone test below loads that very id.
    EXPECT_FALSE(SegmentProxy::getInstance().getSegmentById("200001"));
    EXPECT_NE(logText().find("未找到图谱碎片，id：200001"), std::string::npos);
}

TEST_F(StoneSegmentTest, ListsSortByNumericIdAndFilterProtectionStones) {
    const auto& stones = StoneProxy::getInstance().StoneArr();
    ASSERT_FALSE(stones.empty());
    // Ids are compared as numbers, since as texts "45101" would come before "9001". Strict
    // less-than also rules out duplicates.
    for (std::size_t i = 1; i < stones.size(); ++i)
        EXPECT_LT(std::stoi(stones[i - 1]->id), std::stoi(stones[i]->id));
    // The sample has no protection stone.
    EXPECT_TRUE(StoneProxy::getInstance().getAllProtectedStrengthenStone().empty());
    // Three rows replace the table: the two of type 11 are protection stones, the one of type 1 is
    // not.
    StoneProxy::getInstance().initStone(
        Value::object({{"45101", Value::object({{"id", "45101"}, {"type", "11"}})},
                       {"9001", Value::object({{"id", "9001"}, {"type", "11"}})},
                       {"4001", Value::object({{"id", "4001"}, {"type", "1"}})}}));
    EXPECT_EQ(StoneProxy::getInstance().getAllProtectedStrengthenStone(),
              (std::vector<std::string>{"9001", "45101"}));
    EXPECT_EQ(StoneProxy::getInstance().BattlerewardArr().size(), 7u);
}

TEST_F(StoneSegmentTest, ClonesKeepOnlyTheirNamedFields) {
    auto s = StoneProxy::getInstance().getStoneById("4001");
    s->count = 5;
    s->tag = "t";
    s->getPath = "a,b";
    auto c = s->clone();
    // The clone goes back to a count of 1 instead of taking the 5.
    EXPECT_EQ(c->count, 1);
    EXPECT_EQ(c->id, "4001");
    EXPECT_EQ(c->data1, 2);
    EXPECT_TRUE(c->tag.empty());
    EXPECT_TRUE(c->getPath.empty());

    SegmentProxy::getInstance().initSegment(
        Value::object({{"200001", Value::object({{"id", "200001"},
                                                 {"name", "碎片"},
                                                 {"dragonid", "3001"},
                                                 {"rebirthcount", "30"},
                                                 {"icon", "s1"},
                                                 {"tag", "x"},
                                                 {"sell_price", "5"}})}}));
    // The catalog answers with a general item pointer, hence the cast to reach the fragment's own
    // fields.
    auto seg = catalog().getMapItemById("200001");
    auto f = std::dynamic_pointer_cast<me::model::vo::SegmentVo>(seg);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->rebirthcount, 30);
    EXPECT_EQ(f->picUrl(), URI::picUrl() + "segment/s1.png");
    auto fc = f->clone();
    EXPECT_EQ(fc->dragonid, "3001");
    EXPECT_EQ(fc->tag, "x");
    // The row had a price of 5, which the clone drops, although it keeps the tag that a stone's
    // clone loses.
    EXPECT_TRUE(fc->sell_price.empty());
    // A null table takes the place of the row above, because the lookup test counts on 200001
    // being missing.
    SegmentProxy::getInstance().initSegment(Value());
}

}  // namespace
}  // namespace islandtest
