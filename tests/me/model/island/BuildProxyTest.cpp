// The catalog over the configuration sample: loaders, orders, lookups and their copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CatalogFixture.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"

namespace islandtest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::StoneVo;
using me::model::vo::map::ItemBuild;

// The fixture adds nothing to CatalogTest, whose SetUp resets the record services, clears the log
// and loads the sample again before each test. The catalog is one shared instance, so a table
// replaced inside a test stays replaced until that next load.
class BuildProxyTest : public CatalogTest {};

// Compares neighbours only, so equal keys pass: 5, 5, 9 is accepted, while 5, 9, 7 is reported at
// 2. A key that is NaN fails too, because no comparison with NaN holds. A list of one record or
// none passes without a check.
template <class L, class F>
void expectAscending(const L& list, F key, const char* what) {
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(key(list[i - 1]), key(list[i])) << what << " at " << i;
}

TEST_F(BuildProxyTest, EveryTableOfTheSampleLoadsIntoItsListsInItsOrder) {
    const Value& t = sampleTables();
    EXPECT_EQ(catalog().builds().size(), t["builditems"].size());
    EXPECT_EQ(catalog().builds().front()->id, "1001");
    EXPECT_EQ(catalog().dragonArr().size(), t["dragonitems"].size());
    EXPECT_EQ(catalog().gameItems().size(), t["gameitem"].size());
    // The game items are divided between two lists, and the sum shows a row that reached neither
    // of them.
    EXPECT_EQ(catalog().aloneItems().size() + catalog().mutItems().size(), catalog().gameItems().size());
    // The 94 is tied to the sample's nopair table and also appears in the sum on the next line, so
    // a change to those rows must be made in both places.
    EXPECT_EQ(catalog().dragonNoPairArr().size(), 94u);
    EXPECT_EQ(catalog().dragonPairArr().size() + 94u, t["nopair"].size());
    EXPECT_TRUE(catalog().dragonPairArr().front()->pairTarget.isObject());
    EXPECT_EQ(catalog().buildLimitArr().size(), t["limits"].size());
    // Tables the sample lacks load as empty.
    EXPECT_TRUE(catalog().buildingEffectArr().empty());
    EXPECT_TRUE(catalog().appStoreItemInfoArr().empty());
    // The sample's parcel table is null: no parcel at all.
    EXPECT_TRUE(catalog().mapShandowArr().empty());

    // These fields are text in the records, so they are turned into numbers first: as text "100"
    // would come before "20".
    auto num = [](const std::string& s) { return Value(s).toNumber(); };
    expectAscending(
        catalog().farmPlatArr(), [&](const auto& r) { return num(r->gold); }, "farmplant");
    expectAscending(
        catalog().dragonArr(), [&](const auto& r) { return num(r->lvl); }, "dragonitems");
    expectAscending(
        catalog().zumbraBookAchieveArr(), [&](const auto& r) { return num(r->maxxp); }, "bookachieve");

    EXPECT_EQ(catalog().maxZumbraBookNum(), static_cast<std::int32_t>(t["book"].size()));
    EXPECT_EQ(catalog().zumbraBookMaxPage(), 5);
    // The assertion stops the test here when the key is absent, since at() would throw on the next
    // line.
    ASSERT_TRUE(catalog().zumbraBookDic().count("1,1,1"));
    EXPECT_EQ(catalog().zumbraBookDic().at("1,1,1")->id, "3000");
}

TEST_F(BuildProxyTest, AReloadReplacesEverythingAndResetsThePageCount) {
    // One row of element f takes the place of the whole table. Pet 3000 and the ids listed for
    // element e must go with the old rows, which shows that the lookup indexes are rebuilt along
    // with the list.
    catalog().initDragons(Value::object({{"3001", Value::object({{"id", "3001"}, {"attributes", "f"}})}}));
    ASSERT_EQ(catalog().dragonArr().size(), 1u);
    EXPECT_FALSE(catalog().getDragonById("3000"));
    EXPECT_EQ(catalog().getDragonIdByElement("e"), std::vector<std::string>{});
    catalog().initZumbraBook(Value::object({{"3001", Value::object({{"id", "3001"}, {"pos", "2,1,1"}})}}));
    // The page is the first number of pos, so "2,1,1" gives 2. The sample had reached 5, and a
    // maximum that was only ever raised would still say 5.
    EXPECT_EQ(catalog().zumbraBookMaxPage(), 2);
    EXPECT_EQ(catalog().maxZumbraBookNum(), 1);
}

// The pattern throughout is to change a returned record, look the same id up again and expect the
// catalog's values. Shared records would let one screen's edits show up in another's.
TEST_F(BuildProxyTest, LookupsByIdGiveNewRecords) {
    auto pet = catalog().getDragonById("3000");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->name, "土石兽");
    EXPECT_EQ(pet->getGold(), 100);
    pet->name = "changed";
    pet->setPetLvl(30);
    EXPECT_EQ(catalog().getDragonById("3000")->name, "土石兽");
    EXPECT_EQ(catalog().getDragonById("3000")->petLvl(), 1);

    auto hatchery = catalog().getItemBuildById("1001");
    ASSERT_TRUE(hatchery);
    EXPECT_EQ(hatchery->getGold(), 100);
    EXPECT_EQ(hatchery->getSellPrice(), 50);
    EXPECT_EQ(hatchery->buildSpace(), 1);
    EXPECT_FALSE(hatchery->isRemoveable());
    EXPECT_EQ(hatchery->upgrades_to, "1002");
    // Lists inside a record are its own too.
    hatchery->liansuoArr.push("5");
    // This list is replaced as a whole, while liansuoArr is changed in place. Only the change in
    // place could reach a list shared with the catalog.
    hatchery->friendarr = Value::array({"f"});
    EXPECT_EQ(catalog().getItemBuildById("1001")->liansuoArr.size(), 0u);
    auto again = catalog().getItemBuildById("1001");
    again->liansuoArr.push("6");
    // Still just the "5" pushed earlier: the "6" went into the other record, so two looked-up
    // records do not share a list with each other either.
    EXPECT_EQ(hatchery->liansuoArr.size(), 1u);

    auto feed = catalog().getDragonFeedByLevel("1");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->everytime, "5");
    feed->everytime = "999";
    EXPECT_EQ(catalog().getDragonFeedByLevel("1")->everytime, "5");

    auto gift = catalog().getGameitemById("8096");
    ASSERT_TRUE(gift);
    auto items = gift->getItems();
    items.front()->count = 1;
    // The records nested in a gift must be new as well. The check has meaning only while the
    // sample's own count for this item differs from 1.
    EXPECT_NE(catalog().getGameitemById("8096")->getItems().front()->count, 1);
}

TEST_F(BuildProxyTest, KeptListsAndLookupsHoldTheirOwnRecords) {
    // The iterator points into the catalog's kept list, so builds() has to return the same list on
    // each call. It must not be used after the initBuilds call below, which refills that list.
    const auto listed = std::find_if(catalog().builds().begin(), catalog().builds().end(),
                                     [](const auto& b) { return b->id == "1001"; });
    ASSERT_NE(listed, catalog().builds().end());
    (*listed)->liansuoArr.push("7");
    (*listed)->upgrades_to = "changed";
    auto looked = catalog().getItemBuildById("1001");
    ASSERT_TRUE(looked);
    EXPECT_EQ(looked->liansuoArr.size(), 0u);
    EXPECT_EQ(looked->upgrades_to, "1002");
    looked->liansuoArr.push("8");
    EXPECT_EQ((*listed)->liansuoArr.size(), 1u);

    // After a reload, lookups read the new table, not the records made from the last one.
    catalog().initBuilds(Value::object({{"1001", Value::object({{"id", "1001"}, {"upgrades_to", "9"}})}}));
    EXPECT_EQ(catalog().getItemBuildById("1001")->upgrades_to, "9");
    EXPECT_EQ(catalog().builds().size(), 1u);
}

// Each case pairs a lookup with the text it must log. The lambdas need no capture because
// catalog() is static, and !! turns the returned pointer into a bool.
TEST_F(BuildProxyTest, MissingRowsGiveNothingAndOneLogLine) {
    struct Case {
        std::function<bool()> found;
        const char* line;
    } cases[] = {
        {[] { return !!catalog().getItemBuildById("7"); }, "未找到build，id：7"},
        {[] { return !!catalog().getFarmPlantById("77"); }, "未找到farmPlant，id：77"},
        {[] { return !!catalog().getDragonById("3999"); }, "未找到dragon，id：3999"},
        {[] { return !!catalog().getDragonFeedByLevel("500"); }, "未找到dragonFeed，level：500"},
        {[] { return !!catalog().getShandowById(1, 5, 3); }, "未找到mapshandow id：3 mapid:1 islandid:5"},
        {[] { return !!catalog().getShandowPriceByIdAndNum(9, 4); }, "没有找到的阴影价格,小岛id：9第几次：4"},
        {[] { return catalog().getLimitsByLvAndType("52", "1") != 0; }, "未找到的限制:lv:52 type:1"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one covers this lookup alone.
        App::log().clearContents();
        EXPECT_FALSE(c.found()) << c.line;
        EXPECT_EQ(App::log().lines().size(), 1u) << c.line;
        EXPECT_NE(logText().find(c.line), std::string::npos) << c.line;
    }
    // These three lookups give nothing without logging, unlike the ones in the table above.
    App::log().clearContents();
    EXPECT_FALSE(catalog().getGameitemById("no"));
    EXPECT_FALSE(catalog().getBuildingEffectById("1001"));
    EXPECT_FALSE(catalog().getMapItemById("abc"));
    EXPECT_TRUE(App::log().lines().empty());
}

TEST_F(BuildProxyTest, LookupsByRangeLevelElementAndKeys) {
    // The id alone decides which kind of record comes back. The casts check the type, which a
    // plain null check would miss.
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemBuild>(catalog().getMapItemById("1001")));
    EXPECT_TRUE(std::dynamic_pointer_cast<PetVo>(catalog().getMapItemById("3050")));
    EXPECT_TRUE(std::dynamic_pointer_cast<StoneVo>(catalog().getMapItemById("4001")));
    EXPECT_FALSE(catalog().getMapItemById("999"));

    const auto level1 = catalog().getItemBuildByLevel("1");
    std::vector<std::string> ids;
    for (const auto& b : level1)
        ids.push_back(b->id);
    // The order is part of the check: 1100 stands between 1045 and 1046, so the result is not
    // sorted by id.
    EXPECT_EQ(ids, (std::vector<std::string>{"1007", "1010", "1025", "1041", "1042", "1043", "1044", "1045",
                                             "1100", "1046", "1047", "1048"}));
    EXPECT_TRUE(catalog().getItemBuildByLevel("999").empty());

    EXPECT_FALSE(catalog().getDragonIdByElement("e").empty());
    // The element text is matched as a whole and in order, so "e,f" finds pets and "f,e" finds
    // none.
    EXPECT_FALSE(catalog().getDragonIdByElement("e,f").empty());
    EXPECT_TRUE(catalog().getDragonIdByElement("f,e").empty());

    EXPECT_EQ(catalog().getLimitsByLvAndType("1", "1"), 1);
    EXPECT_EQ(catalog().getAmbrelNoviceReward(5)->id, "8000");
    EXPECT_EQ(catalog().getAmbrelDayGift(3)->id, "8004");
    EXPECT_EQ(catalog().getJoinRmdGuildGift("9005")->name, "推荐公会奖励");
    EXPECT_EQ(catalog().getAmbrelYearDayGift()->id, "8010");
    auto price = catalog().getShandowPriceByIdAndNum(1, 1);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->gold, "100");
}

TEST_F(BuildProxyTest, ParcelsAndEffectsIndexByTheirKeys) {
    // Both rows carry id 1 and map 1, and only the island tells them apart. The lookup takes map,
    // island and id, so (1, 2, 1) must reach the row with xbegin 50.
    catalog().initMapShandow(Value::object(
        {{"1", Value::object({{"id", "1"}, {"mapid", "1"}, {"islandId", "1"}, {"xbegin", "10"}})},
         {"2", Value::object({{"id", "1"}, {"mapid", "1"}, {"islandId", "2"}, {"xbegin", "50"}})}}));
    auto p = catalog().getShandowById(1, 2, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->xbegin, "50");
    p->xbegin = "0";
    EXPECT_EQ(catalog().getShandowById(1, 2, 1)->xbegin, "50");

    catalog().initBuildingEffect(
        Value::object({{"b", Value::object({{"id", "1202"}, {"actionName", "run"}})},
                       {"a", Value::object({{"id", "1005"}, {"actionName", "fly"}})}}));
    // The row for 1202 is written first, yet 1005 leads the list, so the order does not follow the
    // way the rows were written.
    EXPECT_EQ(catalog().buildingEffectArr().front()->id, "1005");
    EXPECT_EQ(catalog().getBuildingEffectById("1202")->actionName, "run");
}

}  // namespace
}  // namespace islandtest
