// The scene command's map actions against the development server: each sends its call with the
// specified arguments; a refusal puts the map state, the map and the player back.

#include "LinkHarness.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"

namespace linktest {
namespace {

using me::controller::command::scene::ConstCmdScene;
using me::model::vo::map::DragMap;
using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::scene::SceneBody;
using me::view::scene::map::MapBase;
using me::view::scene::map::OperatingStateConst;

class SceneCommandLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        island = std::make_shared<DragMap>();
        me::model::proxy::UserProxy::getInstance().map = island;
        map = std::make_shared<MapBase>();
        user().setGold(1000);
    }
    void TearDown() override {
        map->clearBuildings();
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<DragMap>();
        LinkHarness::TearDown();
    }
    std::shared_ptr<GameMapItem> placed(const std::string& index, std::int32_t x, std::int32_t y) {
        auto r = std::make_shared<ItemBuild>();
        r->id = "1010";
        r->index = index;
        r->mapId = "1";
        r->bx = x;
        r->by = y;
        r->groupType = "HABITAT";
        auto view = GameMapItem::create(r, map.get());
        view->realWH = {x, y};
        map->addBuilding(view);
        return view;
    }
    void run(const char* type, std::shared_ptr<GameMapItem> view, Value values = Value::array()) {
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(std::move(view));
        body->values = std::move(values);
        me::controller::command::scene::SceneCommand().execute(
            platform::mvc::Notification(ConstCmdScene::NAME, body, type));
    }
    Value lastCall() { return server->calls().back(); }

    std::shared_ptr<DragMap> island;
    std::shared_ptr<MapBase> map;
};

TEST_F(SceneCommandLinkTest, BuyingDecidesShopOrWarehouseByThePlacementsOwnMode) {
    shippedFixtures({"6501", "6404"});
    auto old = std::make_shared<ItemBuild>();
    old->index = "57";
    island->addBuild(old);
    struct Case {
        const char* name;
        Value mode;
        std::int32_t mapMode;
        int cmd;
        const char* paras;
    };
    const Case cases[] = {
        {"shop", Value(OperatingStateConst::AddBuild), OperatingStateConst::Normal, 6501,
         R"(["1010","10058","40","41",""])"},
        // The map's mode is only read when the placement sent none.
        {"warehouse", Value(OperatingStateConst::PutStoreBuild), OperatingStateConst::AddBuild, 6404,
         R"(["1010","10059","42","43",""])"},
        {"map mode", Value(), OperatingStateConst::PutStoreBuild, 6404, R"(["1010","10060","44","45",""])"},
    };
    std::size_t n = server->calls().size();
    std::int32_t cell = 40;
    for (const auto& c : cases) {
        auto view = placed("0", cell, cell + 1);
        cell += 2;
        map->operatingState = c.mapMode;
        run(ConstCmdScene::SceneCommand_buy_build_out, view,
            c.mode.isNull() ? Value::array() : Value::array({c.mode}));
        ASSERT_TRUE(settle(++n)) << c.name;
        EXPECT_EQ(lastCall()["cmd"].toInt(), c.cmd) << c.name;
        EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), c.paras) << c.name;
    }
    EXPECT_EQ(island->itemsArr().size(), 4u);
    EXPECT_EQ(map->buildingArr().size(), 3u);
}

TEST_F(SceneCommandLinkTest, ARefusedPurchaseTakesTheBuildingOffTheMapAndTheStateBack) {
    auto view = placed("0", 40, 41);
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_buy_build_out, view,
        Value::array({Value(OperatingStateConst::AddBuild)}));
    ASSERT_EQ(island->itemsArr().size(), 1u);
    ASSERT_TRUE(settle(server->calls().size()));
    ASSERT_TRUE(pumpUntil([&] { return map->buildingArr().empty(); }));
    EXPECT_TRUE(island->itemsArr().empty());
    EXPECT_TRUE(map->ifPlace(map->getAreaGrid({40, 41}, 1)));
}

TEST_F(SceneCommandLinkTest, SellingAndMovingAreCommittedOnTheReplyOrUndoneOnARefusal) {
    shippedFixtures({"6402", "6102"});
    auto sold = placed("21", 30, 31);
    island->addBuild(sold->itemBuild());
    auto moved = placed("22", 50, 51);
    island->addBuild(moved->itemBuild());
    std::size_t n = server->calls().size();

    map->buildingRemove(*sold);
    run(ConstCmdScene::SceneCommand_sellBuild_out, sold);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), R"(["2","21"])");
    EXPECT_EQ(island->getItemBuildByIdex("21"), nullptr);

    moved->realWH = {55, 56};
    run(ConstCmdScene::SceneCommand_build_move_out, moved);
    ASSERT_TRUE(settle(++n));
    EXPECT_EQ(platform::data::Json::stringify(lastCall()["paras"]), R"(["22","55","56","1"])");
    EXPECT_EQ(moved->itemBuild()->bx, 55);

    // Refused: the move goes back to the cells the record names.
    moved->realWH = {60, 61};
    server->pushFault(errFault(me::rpc::ErrCode::err_msg_sensword));
    run(ConstCmdScene::SceneCommand_build_move_out, moved);
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(moved->realWH, (GameMapItem::Cell{55, 56}));
    EXPECT_EQ(moved->itemBuild()->bx, 55);
}

}  // namespace
}  // namespace linktest
