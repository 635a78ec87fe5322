// Placing, parcels and the warehouse against the development server: a shop placement driven by its
// notification down to the purchase call and the construction, a refused one taken back, the tenth
// won parcel down to the island purchase and its opening, and the warehouse-use calls.

#include <string>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/HatchBuilding.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/map/EventPutBuildAlert.h"
#include "me/view/panel/map/UIPutBuildAlert.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace linktest {
namespace {

using me::controller::command::scene::ConstCmdScene;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::MapBase;
using me::view::scene::map::OperatingStateConst;

// Placement tests act on the shared map, scene and catalogue. TearDown therefore has to empty each
// of them before the base fixture goes.
class PlacingLinkTest : public MenuLinkHarness {
  protected:
    void TearDown() override {
        me::view::panel::map::UIPutBuildAlert::getInstance()->hide();
        map->removeMap(true);
        SceneBase::getInstance()->clearSlotsOf(nullptr);
        // The parcel test fills the catalogue singleton with its own parcels; an empty table keeps
        // them out of later tests.
        me::model::proxy::BuildProxy::getInstance().initMapShandow(Value::object());
        MenuLinkHarness::TearDown();
    }
    static void send(const char* type, std::shared_ptr<SceneBody> body) {
        me::ApplicationFacade::getInstance().sendNotification(ConstCmdScene::NAME, std::move(body), type);
    }
    // Moves the dragged building to a grid cell by turning the cell into a stage point. The move
    // state is updated last, because it has to be worked out from both new coordinates.
    void dragTo(MapBase::Cell c) {
        const auto p = map->gridWorld()->getStagePointByGrid(c.x, c.y);
        map->dragLayer->setX(p.x);
        map->dragLayer->setY(p.y);
        map->updateBuildMoveState();
    }
    // Starts a placement the way the shop does. The purchase itself follows only when the ok click
    // reaches onBuildAlert.
    void buyFromShop(const std::string& id) {
        auto body = std::make_shared<SceneBody>();
        body->records.push_back(me::model::proxy::BuildProxy::getInstance().getItemBuildById(id));
        body->values = Value::array({Value(1)});
        send(ConstCmdScene::SceneCommand_putItemToMap, body);
    }
    // Comparing the arguments as JSON text also checks their types, since a quoted number differs
    // from a plain one.
    static std::string paras(const Value& call) { return platform::data::Json::stringify(call["paras"]); }
};

TEST_F(PlacingLinkTest, AShopPlacementSendsThePurchaseAndStartsTheConstruction) {
    shippedFixtures({"6501"});
    buyFromShop("1012");
    ASSERT_EQ(map->operatingState, OperatingStateConst::AddBuild);
    // The view being dragged is the same object that stays on the map after the purchase, so the
    // pointer is kept to read its state later.
    auto* view = map->gameMapItem();
    ASSERT_TRUE(view);
    dragTo({30, 31});
    const std::size_t n = server->calls().size();
    // Passes the ok click straight to the map, without a tap on the alert's button.
    map->onBuildAlert(me::view::panel::map::EventPutBuildAlert::ok_click, view);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6501);
    // Item id, the index given to the new building, the cell 30, 31 and a last value, all sent as
    // text.
    EXPECT_EQ(paras(server->calls().back()), R"(["1012","10001","30","31","1"])");
    EXPECT_EQ(view->state, 3);
    EXPECT_DOUBLE_EQ(user().gold(), 1000 - 150);
    EXPECT_EQ(island->itemsArr().size(), 1u);
    EXPECT_EQ(map->buildingArr().size(), 1u);
}

TEST_F(PlacingLinkTest, ARefusedPurchaseTakesTheBuildingBackAndRefundsIt) {
    buyFromShop("1012");
    dragTo({30, 31});
    const std::size_t n = server->calls().size();
    // The fault has to be queued before the click, because the click sends the purchase that it
    // answers.
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    map->onBuildAlert(me::view::panel::map::EventPutBuildAlert::ok_click, map->gameMapItem());
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_TRUE(map->buildingArr().empty());
    EXPECT_TRUE(island->itemsArr().empty());
    // The price is given back in full, and the cell checked below is free to build on again.
    EXPECT_DOUBLE_EQ(user().gold(), 1000);
    EXPECT_TRUE(map->ifPlace({{30, 31}}));
}

TEST_F(PlacingLinkTest, APlacedAltarCountsIntoTheHomeScoreUntilThePurchaseIsRefused) {
    // Works on a copy, so that the scores set here don't change the shared sample tables.
    Value tables = islandtest::sampleTables().clone();
    tables["builditems"]["1020"].set("scores", "10");
    // With 1019 worth 0 when it is in the table, the altar's share is its own 10, and 100 becomes
    // 110.
    if (tables["builditems"]["1019"].isObject()) tables["builditems"]["1019"].set("scores", "0");
    islandtest::loadSample(tables);
    // Level and gold are raised so that neither stands in the way of buying the altar.
    user().level = 30;
    user().setGold(2'000'000);
    for (const bool refused : {false, true}) {
        // Each round starts from 100 again, as the accepted round ends at 110.
        user().CurrentHomeGrade = 100;
        buyFromShop("1020");
        ASSERT_TRUE(map->gameMapItem()) << refused;
        dragTo({30, 31});
        const std::size_t n = server->calls().size();
        if (refused) server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
        map->onBuildAlert(me::view::panel::map::EventPutBuildAlert::ok_click, map->gameMapItem());
        // The kept score (100, as a login may send it) moves by the altar's share.
        EXPECT_EQ(user().CurrentHomeGrade, 110) << refused;
        // The score was already 110 before this wait, so it changes on confirming and not on the
        // reply. A refusal then takes the 10 off again.
        ASSERT_TRUE(settle(n + 1)) << refused;
        closePopups();
        EXPECT_EQ(user().CurrentHomeGrade, refused ? 100 : 110) << refused;
        // Loops over a copy, because buildingRemove changes the list being read. After a refusal
        // the island no longer holds the building, so delBuild is needed only for the accepted
        // one. This frees the cell for the next round.
        for (const auto& b : std::vector(map->buildingArr())) {
            if (!refused) island->delBuild(b->itemBuild());
            map->buildingRemove(*b);
        }
    }
}

TEST_F(PlacingLinkTest, TheTenthParcelBuysTheNextIslandsFirstParcelAndOpensIt) {
    shippedFixtures({"6503"});
    Value rows = Value::object();
    // Two islands of ten parcels under the keys 101 to 110 and 201 to 210. Parcels start 8 cells
    // apart and are 4 wide, so they don't touch. Parcel 1 of island 2 starts at 8, 80, the cell
    // tested at the end.
    for (int islandId = 1; islandId <= 2; ++islandId)
        for (int n = 1; n <= 10; ++n)
            rows.set(std::to_string(islandId * 100 + n),
                     Value::object({{"id", std::to_string(n)},
                                    {"mapid", "1"},
                                    {"islandId", std::to_string(islandId)},
                                    {"xbegin", std::to_string(n * 8)},
                                    {"ybegin", std::to_string(islandId * 40)},
                                    {"width", "4"},
                                    {"height", "4"},
                                    {"around", "2"}}));
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    catalog.initMapShandow(rows);
    island->islandNumber = 1;
    // Nine parcels are owned, so that the next one won is the tenth and completes the island.
    for (int n = 1; n <= 9; ++n)
        island->expansionsArr().push_back(catalog.getShandowById(1, 1, n));
    // Runs after the catalogue and the owned parcels are filled, since the map is set up from
    // them.
    map->dataInit(Value::object(), island);
    // Marks the tenth parcel as the one being fought for; the notification body below is empty and
    // doesn't name it.
    catalog.curExpansionShadow = catalog.getShandowById(1, 1, 10);
    const std::size_t n = server->calls().size();
    send(ConstCmdScene::SceneCommand_fight_shandow_out, std::make_shared<SceneBody>());
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6503);
    EXPECT_EQ(paras(server->calls().back()).substr(0, 1), "[");
    EXPECT_EQ(island->islandNumber, 2);
    EXPECT_EQ(map->curOpenIslandId, 2);
    // Nine from before, the tenth just won and the first of island 2 make 11.
    EXPECT_EQ(island->expansionsArr().size(), 11u);
    EXPECT_TRUE(map->ifPlace({{8, 80}}));
}

TEST_F(PlacingLinkTest, AnEggFromTheWarehouseIsLaidAtOnceAndTakenBackWhenRefused) {
    auto hatchRecord = me::model::proxy::BuildProxy::getInstance().getItemBuildById("1001");
    hatchRecord->index = "1";
    hatchRecord->bx = hatchRecord->by = 50;
    island->addBuild(hatchRecord);
    // Putting the hatchery on the map is what sets the scene's hatchBuilding, and the egg needs
    // that place to be laid in.
    auto hatchery = map->mapBuilding(hatchRecord);
    ASSERT_EQ(SceneBase::getInstance()->hatchBuilding, hatchery.get());
    // Takes the species of an egg already in the warehouse, or 3001 when there is none.
    const std::string kind = island->storeZumbraEggs().empty() ? "3001" : island->storeZumbraEggs()[0]->id;
    shippedFixtures({"6404"});
    struct Case {
        const char* name;
        bool kept;
    };
    for (const Case c : {Case{"accepted", true}, Case{"refused", false}}) {
        if (!c.kept) server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
        // Counted anew in each round, because the accepted egg of the first round stays.
        const std::size_t eggs = island->dragonEggArr().size();
        const std::size_t n = server->calls().size();
        bool answered = false;
        me::model::proxy::StoreProxy::getInstance().usePetInStore(kind,
                                                                  [&](const Value&) { answered = true; });
        // The egg is there before any reply has been waited for.
        ASSERT_EQ(island->dragonEggArr().size(), eggs + 1) << c.name;
        // Read before settling, since a refusal removes the egg and its index with it.
        const std::string index = island->dragonEggArr().back()->index;
        ASSERT_TRUE(settle(n + 1)) << c.name;
        closePopups();
        EXPECT_EQ(paras(server->calls().back()), "[\"" + kind + "\",\"" + index + "\"]") << c.name;
        // The callback runs only for an accepted egg; a refusal shows just in the egg being gone.
        EXPECT_EQ(answered, c.kept) << c.name;
        EXPECT_EQ(island->dragonEggArr().size(), c.kept ? eggs + 1 : eggs) << c.name;
    }
}

TEST_F(PlacingLinkTest, TheWarehouseUseCallsSendTheirArguments) {
    auto& store = me::model::proxy::StoreProxy::getInstance();
    // Stamina and building share command 6404 with the egg above and differ only in their
    // arguments. Counts go out as plain numbers, while ids, cells and the grown pet's values go
    // out as text.
    const CallCase cases[] = {
        {"stamina", [&](auto cb) { store.useRecoverPower("7001", 20, 2, cb); }, 6404, R"(["7001",20,2])"},
        {"elixir book", [&](auto cb) { store.useDanJing("7101", 3, cb); }, 6116, R"(["7101",3])"},
        {"breeder book", [&](auto cb) { store.usePeiyushu("7102", 1, cb); }, 6409, R"(["7102",1])"},
        {"planter book", [&](auto cb) { store.useZhongzhishu("7103", 5, cb); }, 6410, R"(["7103",5])"},
        {"building", [&](auto cb) { store.useBuildInStore("1100", "10004", "3", "4", "1", cb); }, 6404,
         R"(["1100","10004","3","4","1"])"},
        {"grown pet", [&](auto cb) { store.useAdultPetInStore("a1", "501", "7", "火兽", "1_2", "30", cb); },
         6406, R"(["a1","501","7","火兽","1_2","30"])"},
    };
    expectEachCall(cases);
}

TEST_F(PlacingLinkTest, TheBookCallsFailWithoutReachingTheirCallbacks) {
    auto& store = me::model::proxy::StoreProxy::getInstance();
    // Counting both callbacks shows that each failure reaches the error callback exactly once and
    // the success callback not at all.
    int answered = 0, failed = 0;
    const auto ok = [&](const Value&) { ++answered; };
    const auto no = [&](const Value&) { ++failed; };
    std::size_t n = server->calls().size();
    for (const auto& use : std::initializer_list<std::function<void()>>{
             [&] { store.useDanJing("7101", 1, ok, no); }, [&] { store.usePeiyushu("7102", 1, ok, no); },
             [&] { store.useZhongzhishu("7103", 1, ok, no); }}) {
        // One fault is queued per call, right before it, so each of the three books meets its own
        // refusal.
        server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
        use();
        // Raising n first makes each round wait for exactly one call more than the round before.
        ASSERT_TRUE(settle(++n));
        closePopups();
    }
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(failed, 3);
}

}  // namespace
}  // namespace linktest
