// The island state of a server map object: lists built from the login reply and the catalog,
// the index rules for bought buildings and new eggs, the warehouse and the parcels.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CatalogFixture.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Json.h"
#include "support/ProjectResources.h"

namespace islandtest {
namespace {

using me::model::proxy::BuildProxy;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::model::vo::SegmentVo;
using me::model::vo::StoneVo;
using me::model::vo::VoServices;
using me::model::vo::map::DragMap;
using me::model::vo::map::ItemBuild;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Json;

// Reads and parses the fixture on each call, so a test may change what it gets without affecting
// the next one. The store entries set here are what the warehouse tests count on: three fragments
// of 200001 and one timed 4003 with index 7.
Value loginReply() {
    std::ifstream in(GAME_SOURCE_DIR "/devserver/fixtures/6001.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    Value r = Json::parse(s.str())["result"];
    // The common player's store, with a fragment and a timed item besides.
    r["map"]["store"]["items"] = Json::parse(R"({"200001": "3"})");
    r["map"]["store"]["timeStone"] = Json::parse(R"([{"id": "4003", "index": "7"}])");
    return r;
}

// The sample lacks fragments and parcels: a few rows of each, and a timed item.
Value tablesWithParcels() {
    // The clone keeps the added rows out of the shared sample, which other tests expect to have no
    // parcels.
    Value t = sampleTables().clone();
    // This is the row behind the stored fragment 200001 in loginReply.
    t["segment"] = Json::parse(R"({"200001": {"id": "200001", "name": "土石兽碎片", "dragonid": "3000",
                                              "rebirthcount": "10"}})");
    Value parcels = Value::object();
    // Parcels 1 to 3 differ only in id and share map 1 and island 1, so a query for island 1 finds
    // three and one for island 2 finds none.
    for (int i = 1; i <= 3; ++i)
        parcels[std::to_string(i)] = Json::parse(R"({"id": ")" + std::to_string(i) +
                                                 R"(", "mapid": "1", "islandId": "1", "xbegin": "20",
                                                 "ybegin": "60", "width": "10", "height": "10"})");
    t["mapshandow"] = parcels;
    t["stone"]["4003"]["timeType"] = "2";
    return t;
}

// Runs each test on the extended tables, with the popup and the tutorial stage put back both
// before and after it. Those two live in shared instances and would otherwise carry over from one
// test to the next.
class DragMapTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        // Has to follow CatalogTest::SetUp, which loads the plain sample and would overwrite the
        // added rows.
        loadSample(tablesWithParcels());
        UIWarnMsgPopup::getInstance()->hide();
        user().completed_tutorial = 0;
    }
    void TearDown() override {
        UIWarnMsgPopup::getInstance()->hide();
        user().completed_tutorial = 0;
        // The base class goes last, so the record services are still in place while the popup is
        // hidden.
        CatalogTest::TearDown();
    }
    static me::model::vo::Player& user() { return *UserProxy::getInstance().user(); }
    static std::shared_ptr<DragMap> island() { return DragMap::fromServer(loginReply()["map"]); }
    // Makes a map that holds nothing but buildings of one kind, all on the same cell, for tests
    // where only the index matters. The indices must differ from each other, since each one is
    // also the key of its row and a repeated key would replace the earlier row.
    static std::shared_ptr<DragMap> withItems(const std::vector<std::string>& indices) {
        Value items = Value::object();
        for (const auto& i : indices)
            items[i] =
                Value::object({{"buildid", "1022"}, {"id", i}, {"mapid", "1"}, {"x", "1"}, {"y", "1"}});
        return DragMap::fromServer(Value::object({{"items", items}}));
    }
    // The species must be in the loaded table, because the record is used without a check. Each
    // call makes a new record, so two equal pets are still two objects.
    static std::shared_ptr<PetVo> pet(const std::string& species, std::int32_t level, std::int32_t stars) {
        auto p = BuildProxy::getInstance().getDragonById(species);
        p->setPetLvl(level);
        p->currStar = stars;
        return p;
    }
};

TEST_F(DragMapTest, TheLoginFixtureBuildsBuildingsPetsEggsWarehouseAndParcels) {
    auto map = island();
    EXPECT_EQ(map->islandNumber, 1);
    EXPECT_EQ(map->maxZumbraIndex, 1000006) << "sent as text";

    ASSERT_EQ(map->itemsArr().size(), 10u);
    auto hatch = map->getItemBuildByIdex("1");
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->id, "1001");
    EXPECT_EQ(hatch->name, "初级孵化场") << "catalog fields come with the record";
    EXPECT_EQ(hatch->bx, 27);
    EXPECT_EQ(hatch->by, 69);
    EXPECT_EQ(hatch->mapId, "1");
    auto farm = map->getItemBuildByIdex("10003");
    EXPECT_EQ(farm->plantId, "1");
    EXPECT_DOUBLE_EQ(farm->plantts, 1766796000.0);
    // NaN is not equal even to itself, so the default can only be tested with isnan.
    EXPECT_TRUE(std::isnan(hatch->plantts)) << "absent keys keep the defaults";
    EXPECT_EQ(map->getItemBuildByIdex("10004")->breedtime, 36000);
    EXPECT_EQ(map->getItemBuildByIdex("10006")->markettype, "f");
    EXPECT_EQ(map->getItemBuildByIdex("10001")->basicGold, 40);
    // The second argument chooses what the text is matched against: "2" counts two buildings with
    // 2 and none with 4.
    EXPECT_EQ(map->getItemBuildNumByType("2", 2), 2) << "two habitats";
    EXPECT_EQ(map->getItemBuildNumByType("302", 1), 1);
    EXPECT_EQ(map->getItemBuildNumByType("1041", 3), 1);
    EXPECT_EQ(map->getItemBuildNumByType("2", 4), 0);
    // A miss gives null and also logs the index it looked for.
    EXPECT_EQ(map->getItemBuildByIdex("77"), nullptr);
    EXPECT_NE(logText().find("没有找到的建筑序号:77"), std::string::npos);

    ASSERT_EQ(map->petArr().size(), 4u);
    auto fire = map->getDragonByIndex(1000003);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->id, "3001");
    EXPECT_EQ(fire->name, "火火");
    EXPECT_EQ(fire->level, 16);
    EXPECT_EQ(fire->feedCount, 60);
    EXPECT_EQ(fire->currStar, 1);
    EXPECT_EQ(fire->node, 3);
    EXPECT_EQ(fire->category, "2");
    EXPECT_EQ(fire->vigourValue["f"].toInt(), 120);
    EXPECT_EQ(fire->vigourValue["e"].toInt(), 15);
    // Fire has vigour for f and e only, and the model fills the other elements with 0, so a reader
    // need not check for a missing key.
    EXPECT_EQ(fire->vigourValue["h"].toInt(), 0) << "every element is in the model";
    EXPECT_EQ(map->getDragonByIndex(1000001)->vigourValue["e"].toInt(), 0) << "no vigour: an empty model";
    EXPECT_TRUE(map->getDragonById("3011"));
    EXPECT_FALSE(map->getDragonById("3002")) << "an egg is no pet yet";

    ASSERT_EQ(map->dragonEggArr().size(), 1u);
    EXPECT_EQ(map->dragonEggArr()[0]->habitatId, "1");
    EXPECT_DOUBLE_EQ(map->dragonEggArr()[0]->eggBeginTime, 1766799000.0);
    EXPECT_EQ(map->dragonEggArr()[0]->eggTs, 0) << "no tutorial";
    // Four pets and one egg: this list joins the two that are kept apart above.
    EXPECT_EQ(map->mapDragonArr().size(), 5u);

    ASSERT_EQ(map->storeZumbraEggs().size(), 2u) << "3003 twice and 3004 once";
    EXPECT_EQ(map->getStorePetEggMapItemById("3003")->count, 2);
    EXPECT_EQ(map->getStorePetEggMapItemById("3004")->count, 1);
    ASSERT_EQ(map->storeItems().size(), 1u);
    EXPECT_EQ(map->storeItems()[0]->count, 3);
    // The timed stone is listed after the counted ones, which is why it is found at position 2
    // below.
    ASSERT_EQ(map->storeStones().size(), 3u) << "4001 ×2, 4005 ×1, one timed 4003; 4002 at 0 is not listed";
    EXPECT_EQ(map->getStoreStoneMapItemById("4001")->count, 2);
    EXPECT_EQ(map->getStoreStoneMapItemById("4002"), nullptr);
    EXPECT_EQ(map->storeStones()[2]->index, "7");
    // A timed stone is found by id and index together, as several of the same id can be stored.
    // The answer is the raw value, nil when there is none, and not a record.
    EXPECT_EQ(map->getTimeStoreStoneMapItemById("4003", "7")["id"].toString(), "4003");
    EXPECT_TRUE(map->getTimeStoreStoneMapItemById("4003", "8").isNil());
    // The key is built from species, level and stars, so 3001 at level 15 with one star becomes
    // "3001_15_1".
    ASSERT_EQ(map->storeAdultpetsObj().count("3001_15_1"), 1u);
    EXPECT_EQ(map->storeAdultpetsObj()["3001_15_1"]->petLvl(), 15);

    ASSERT_EQ(map->expansionsArr().size(), 3u);
    EXPECT_EQ(map->getShandowsByIslandId(1).size(), 3u);
    EXPECT_TRUE(map->getShandowsByIslandId(2).empty());
}

// Nothing reads petArr() first, so the lookups must build the pet list themselves.
TEST_F(DragMapTest, HabitatQueriesAndIndexLookupsNeedNoEarlierRead) {
    auto map = island();
    EXPECT_TRUE(map->getDragonByIndex(1000004)) << "petArr built on demand";
    auto earth = map->getDragonByHabitId(10001);
    auto park = map->getDragonByHabitId(10005);
    // The second query must neither clear nor refill the list returned by the first, which still
    // holds its two pets.
    EXPECT_EQ(earth.size(), 2u) << "an earlier answer stays as it was";
    EXPECT_EQ(park.size(), 1u);
    // The ids given here are the pets' own indices as text, not their species.
    EXPECT_EQ(map->getDragonIdArrByHabitId(10001), (std::vector<std::string>{"1000001", "1000002"}));
}

TEST_F(DragMapTest, MissingCatalogRowsAndAbsentMembersAreSkipped) {
    Value raw = loginReply()["map"].clone();
    // Neither building 9999 nor species 3999 has a catalog row. Both entries are left out, so the
    // counts stay at the 10 and 4 of the plain fixture.
    raw["items"]["555"] = Value::object({{"buildid", "9999"}, {"id", "555"}});
    raw["zumbras"]["1000009"] = Value::object({{"type", "3999"}, {"id", "1000009"}});
    raw.remove("store");
    raw.remove("expansions");
    auto map = DragMap::fromServer(raw);
    EXPECT_EQ(map->itemsArr().size(), 10u);
    EXPECT_EQ(map->petArr().size(), 4u);
    EXPECT_TRUE(map->storeZumbraEggs().empty());
    EXPECT_TRUE(map->storeStones().empty());
    EXPECT_TRUE(map->storeAdultpetsObj().empty());
    EXPECT_TRUE(map->expansionsArr().empty());
    // A parcel the map layer appends stays in the stored list.
    map->expansionsArr().push_back(BuildProxy::getInstance().getShandowById(1, 1, 2));
    // The size grows only if expansionsArr() returns the stored list itself; with a copy it would
    // still be 0.
    EXPECT_EQ(map->expansionsArr().size(), 1u);

    // Nil, text and an array stand in for the map object. Each gives an empty map, with the pet
    // index at its base of 1000000, so the first new pet would get 1000001.
    for (const Value& odd : {Value(), Value("x"), Value::array()}) {
        auto empty = DragMap::fromServer(odd);
        EXPECT_TRUE(empty->itemsArr().empty());
        EXPECT_TRUE(empty->petArr().empty());
        EXPECT_EQ(empty->maxZumbraIndex, 1000000);
    }
}

TEST_F(DragMapTest, TheLoginInfoMakesTheOwnMapAndHidesIslandsDuringTheTutorial) {
    Value info = loginReply().clone();
    for (int stage : {0, 1, 2, 3, 4}) {
        // The same value is changed and passed again on each round, so the stage must be read
        // afresh every time.
        info["user"]["completed_tutorial"] = stage;
        UserProxy::getInstance().initUser(info);
        const auto& map = UserProxy::getInstance().map;
        // Stages 1 to 3 give island 0, while 0 and 4 give island 1. The egg time on the next line
        // follows another rule: it is 15 from stage 1 onwards, stage 4 included.
        EXPECT_EQ(map->islandNumber, stage >= 1 && stage <= 3 ? 0 : 1) << stage;
        EXPECT_EQ(map->dragonEggArr().at(0)->eggTs, stage > 0 ? 15 : 0) << stage;
    }
    UserProxy::getInstance().initVisitorMapState(loginReply());
    EXPECT_EQ(UserProxy::getInstance().visitorMap->itemsArr().size(), 10u)
        << "a visited island is made alike";
    EXPECT_NE(UserProxy::getInstance().visitorMap, UserProxy::getInstance().map);
    // Holding the old map keeps it alive, so the new one cannot be placed at the same address and
    // compare equal by chance.
    auto before = UserProxy::getInstance().map;
    UserProxy::getInstance().initUser(info);
    EXPECT_NE(UserProxy::getInstance().map, before) << "a new record each time";
    EXPECT_EQ(UserProxy::getInstance().manual->zumbraDic["3001"].size(), 3u);
    // The reset leaves empty maps in place, not null ones, so the lists can still be read
    // afterwards.
    UserProxy::getInstance().resetMapState();
    EXPECT_TRUE(UserProxy::getInstance().map->itemsArr().empty());
    EXPECT_TRUE(UserProxy::getInstance().visitorMap->itemsArr().empty());
    EXPECT_TRUE(UserProxy::getInstance().manual->zumbraDic.asObject().empty());
}

TEST_F(DragMapTest, ABoughtBuildingTakesTheIndexAfterTheHighestAboveTenThousand) {
    // The indices run downwards, so the highest is not the last. A rule that took the last entry
    // would give 10002 here instead of 10025.
    std::vector<std::string> many = {"1"};
    for (int i = 10024; i >= 10001; --i)
        many.push_back(std::to_string(i));
    // The rule is the highest index plus one, with 10000 added first when the highest is below
    // 10000: 37 becomes 10037 and gives 10038, and 9999 becomes 19999 and gives 20000. An index of
    // exactly 10000 is not raised and gives 10001, as does an empty list.
    const struct {
        std::vector<std::string> indices;
        std::string next;
    } cases[] = {
        {many, "10025"}, {{"37", "5"}, "10038"}, {{}, "10001"}, {{"9999"}, "20000"}, {{"10000"}, "10001"},
    };
    for (const auto& c : cases) {
        auto map = withItems(c.indices);
        auto bought = BuildProxy::getInstance().getItemBuildById("1007");
        map->addNewBuild(bought);
        EXPECT_EQ(bought->index, c.next);
        EXPECT_EQ(map->itemsArr().back(), bought);
        // addNewBuild has already put the record in the list, so this call must change nothing.
        map->addBuild(bought);
        EXPECT_EQ(map->itemsArr().size(), c.indices.size() + 1) << "the same record is not added twice";
    }
}

TEST_F(DragMapTest, BuildingListChangesActOnTheSameRecords) {
    auto map = island();
    auto farm = map->getItemBuildByIdex("10003");
    auto bigger = BuildProxy::getInstance().getItemBuildById("1008");
    // The new record comes from the catalog without a place of its own. The update gives it the
    // old one's index and cell and puts it in the old one's position, so the count stays at 10.
    map->updateItemBuild(farm, bigger);
    EXPECT_EQ(bigger->index, "10003") << "a level-up keeps the index and the cell";
    EXPECT_EQ(bigger->bx, 35);
    EXPECT_EQ(bigger->by, 83);
    EXPECT_EQ(map->getItemBuildByIdex("10003"), bigger);
    EXPECT_EQ(map->itemsArr().size(), 10u);
    map->delBuild(farm);  // no longer in the list
    EXPECT_EQ(map->itemsArr().size(), 10u);
    map->delBuild(bigger);
    EXPECT_EQ(map->itemsArr().size(), 9u);

    // The list's own entry may be what is passed: exactly that one goes.
    auto first = map->itemsArr().front();
    auto second = map->itemsArr()[1];
    // The argument is the list's own slot. Once the entry is erased the others move up and that
    // slot holds the second building, so delBuild must not look at it again to decide what else to
    // remove.
    map->delBuild(map->itemsArr().front());
    EXPECT_EQ(map->itemsArr().size(), 8u);
    EXPECT_EQ(map->itemsArr().front(), second);
    EXPECT_EQ(std::count(map->itemsArr().begin(), map->itemsArr().end(), first), 0);
}

TEST_F(DragMapTest, NewPetIndicesFollowTheServerFloorAndNeverRepeat) {
    // The server's floor of 1000014 is above the highest pet listed, 1000010, so the next index is
    // 1000015.
    Value raw = Value::object({{"maxZumbraIndex", "1000014"}, {"zumbras", Value::object()}});
    for (int i : {1000001, 1000010})
        raw["zumbras"][std::to_string(i)] = Value::object({{"type", "3000"}, {"id", std::to_string(i)}});
    auto map = DragMap::fromServer(raw);
    EXPECT_EQ(map->getEggNewIndex(), "1000015");
    // No pet was added between the two calls: asking for an index is enough to use it up.
    EXPECT_EQ(map->getEggNewIndex(), "1000016");

    raw.remove("maxZumbraIndex");
    raw["zumbras"]["1000013"] = Value::object({{"type", "3000"}, {"id", "1000013"}});
    map = DragMap::fromServer(raw);
    // Without the floor the highest pet decides, so 1000013 gives 1000014.
    EXPECT_EQ(map->getEggNewIndex(), "1000014");

    auto egg = BuildProxy::getInstance().getDragonById("3002");
    map->addEgg(egg);
    // addEgg draws from the same counter, so the egg gets the number after the 1000014 handed out
    // above. It also places the egg in building 1.
    EXPECT_EQ(egg->index, "1000015");
    EXPECT_EQ(egg->habitatId, "1");
    map->removeDragon(*egg);
    EXPECT_TRUE(map->dragonEggArr().empty());
    EXPECT_EQ(map->getEggNewIndex(), "1000016") << "a removed pet's index is not given again";
}

TEST_F(DragMapTest, HatchingAndPlacingGrownPets) {
    auto map = island();
    auto egg = map->dragonEggArr().at(0);
    auto hatched = egg->clone();
    hatched->index = egg->index;
    hatched->habitatId = "10001";
    // The map is given a clone, not the egg's own record, and still takes the egg off its list, so
    // the match cannot rest on the pointer. The copied index is what ties the two together.
    map->fuckEgg(hatched);
    EXPECT_TRUE(map->dragonEggArr().empty());
    EXPECT_EQ(map->petArr().back(), hatched);

    auto adult = pet("3001", 15, 1);
    adult->index = map->getEggNewIndex();
    EXPECT_TRUE(map->petAdultToMap(adult));
    // A second placing is refused and logged, and the pet is still listed just once.
    EXPECT_FALSE(map->petAdultToMap(adult));
    EXPECT_NE(logText().find("仓库放置星级神兽异常，id:3001_15_1"), std::string::npos);
    EXPECT_EQ(std::count(map->petArr().begin(), map->petArr().end(), adult), 1);
}

TEST_F(DragMapTest, PuttingIntoTheWarehouseStacksRealCountsAndRefusesLowStarredPets) {
    auto map = DragMap::fromServer(Json::parse(R"({"store": {"stones": {}, "items": {}}})"));
    std::vector<std::string> booked;
    // The hook refers to a local list, so it must not be called after this test ends; TearDown
    // resets the record services.
    VoServices::tryNewManual = [&](const std::string& id, const std::string& stage) {
        booked.push_back(id + ":" + stage);
    };

    EXPECT_TRUE(map->putInStore(pet("3001", 15, 2)));
    // A second record with the same species, level and stars joins the first one's stack, which
    // leaves one entry with a count of 2.
    EXPECT_TRUE(map->putInStore(pet("3001", 15, 2)));
    ASSERT_EQ(map->storeAdultpetsObj().size(), 1u);
    EXPECT_EQ(map->storeAdultpetsObj()["3001_15_2"]->count, 2);

    // One level below the pets accepted above, with the same stars. The refusal is logged, shown
    // to the player and leaves the store as it was.
    EXPECT_FALSE(map->putInStore(pet("3001", 14, 2)));
    EXPECT_NE(logText().find("物品入库异常"), std::string::npos);
    EXPECT_TRUE(UIWarnMsgPopup::getInstance()->isShown()) << "the player is told";
    EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), DragMap::kStarPetTooLow);
    EXPECT_EQ(map->storeAdultpetsObj().size(), 1u);

    auto egg = pet("3003", 1, 0);
    egg->count = 0;  // a record of count 0 stands for one
    EXPECT_TRUE(map->putInStore(egg));
    EXPECT_EQ(map->getStorePetEggMapItemById("3003")->count, 1);
    // Only the egg was reported to the manual, at stage 0; the grown pets stored earlier through
    // the same call were not.
    EXPECT_EQ(booked, (std::vector<std::string>{"3003:0"}));

    // A stack of 0 takes exactly what is added.
    auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById("4001");
    stone->count = 2;
    EXPECT_TRUE(map->putInStore(stone));
    // The listed stone is set to 0 through its shared pointer. Adding 3 must give 3: a stack of 0
    // is really empty, while an incoming record of 0, like the egg above, counts as one.
    map->storeStones()[0]->count = 0;
    auto more = stone->clone();
    more->count = 3;
    EXPECT_TRUE(map->putInStore(more));
    EXPECT_EQ(map->getStoreStoneMapItemById("4001")->count, 3);

    auto fragment = me::model::proxy::SegmentProxy::getInstance().getSegmentById("200001");
    fragment->count = 4;
    EXPECT_TRUE(map->putInStore(fragment));
    EXPECT_EQ(map->storeItems().at(0)->count, 4);

    EXPECT_FALSE(map->putInStore(BuildProxy::getInstance().getItemBuildById("1007"))) << "no warehouse list";
}

TEST_F(DragMapTest, TakingOutOfTheWarehouse) {
    auto map = island();
    auto stack = map->getStorePetEggMapItemById("3003");
    EXPECT_TRUE(map->removeFromStore(DragMap::StoreEgg, *stack, 1));
    EXPECT_EQ(map->getStorePetEggMapItemById("3003")->count, 1);

    auto stone = map->getStoreStoneMapItemById("4001");  // 2 in store
    // Asking for 3 of 2 returns false and logs both numbers, yet the stack is gone afterwards.
    // False therefore does not mean that the store is unchanged.
    EXPECT_FALSE(map->removeFromStore(DragMap::StoreStone, *stone, 3));
    EXPECT_NE(logText().find("仓库消耗物品异常，id:4001当前数量:2移除数量:3"), std::string::npos);
    EXPECT_EQ(map->getStoreStoneMapItemById("4001"), nullptr);

    auto adult = map->storeAdultpetsObj()["3001_15_1"];
    // No amount is given, and the default is enough to empty this stack of one. The local pointer
    // keeps the record usable for the two calls that follow.
    EXPECT_TRUE(map->removeFromStore(DragMap::StoreAdultPet, *adult));
    EXPECT_TRUE(map->storeAdultpetsObj().empty());
    EXPECT_FALSE(map->removeFromStore(DragMap::StoreAdultPet, *adult));
    EXPECT_NE(logText().find("仓库不存在神兽，id:3001_15_1"), std::string::npos);
    // 9 names no warehouse list, so the call is refused.
    EXPECT_FALSE(map->removeFromStore(9, *adult));

    // Only the timed stones are replaced: index 7 goes, 8 and 9 come in, and the counted 4005
    // keeps its place at the front.
    map->refreshTimeStone(Json::parse(R"([{"id": "4003", "index": "8"}, {"id": "4003", "index": "9"}])"));
    ASSERT_EQ(map->storeStones().size(), 3u) << "4005 stays, the old timed item goes, two new ones";
    EXPECT_EQ(map->storeStones()[1]->index, "8");
    EXPECT_FALSE(map->getTimeStoreStoneMapItemById("4003", "9").isNil());
}

TEST_F(DragMapTest, AFailedWarehouseUseLeavesTheItemOnOneSideOnly) {
    auto map = island();
    auto adult = map->storeAdultpetsObj()["3001_15_1"];

    // Placing fails (a pet of that index already lives there): it stays in the warehouse.
    adult->index = "1000003";
    // The lambda does the placing and its result decides the outcome. When it returns false, the
    // warehouse must still hold the pet and the island must still have its four.
    EXPECT_FALSE(
        map->useFromStore(DragMap::StoreAdultPet, adult, 1, [&] { return map->petAdultToMap(adult); }));
    EXPECT_EQ(map->storeCount(DragMap::StoreAdultPet, *adult), 1);
    EXPECT_EQ(map->petArr().size(), 4u);

    // The warehouse is short: nothing is placed and nothing taken.
    bool placed = false;
    auto eggs = map->getStorePetEggMapItemById("3004");
    // Two are asked for and one is stored, so the lambda must not run at all. It would set the
    // flag and return true, which the next check would show.
    EXPECT_FALSE(map->useFromStore(DragMap::StoreEgg, eggs, 2, [&] { return placed = true; }));
    EXPECT_FALSE(placed);
    EXPECT_EQ(map->storeCount(DragMap::StoreEgg, *eggs), 1);

    // A good use moves it across once.
    adult->index = map->getEggNewIndex();
    // With an unused index the placing succeeds: the store drops to 0 and the island rises from 4
    // to 5, so the pet is counted once in all.
    EXPECT_TRUE(
        map->useFromStore(DragMap::StoreAdultPet, adult, 1, [&] { return map->petAdultToMap(adult); }));
    EXPECT_EQ(map->storeCount(DragMap::StoreAdultPet, *adult), 0);
    EXPECT_EQ(map->petArr().size(), 5u);

    // An egg taken to the hatchery whose placing fails goes back to its stack.
    auto stack = map->getStorePetEggMapItemById("3003");
    EXPECT_FALSE(map->useFromStore(DragMap::StoreEgg, stack, 1, [] { return false; }));
    // Back at the 2 the fixture started with, so the failed use cost no egg.
    EXPECT_EQ(map->storeCount(DragMap::StoreEgg, *stack), 2);
}

}  // namespace
}  // namespace islandtest
