#pragma once
// A test island for building views: the catalog of the configuration sample, the project's
// layouts and skins, a map layer with its icon layers on the stage, a scene that records what the
// views report (and applies resource changes to the player, as the scene does), and the server
// clock driven by the harness's manual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/managers/ResLoader.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/DeviceClock.h"
#include "support/ProjectResources.h"

namespace buildingtest {

using me::model::vo::map::GameMapItem;
using me::model::vo::map::ItemBuild;
using me::view::scene::map::MapBase;

struct Report {
    std::string what;
    std::string type;
    double amount = 0;
    bool operator==(const Report&) const = default;
};

class RecordingScene : public me::view::scene::SceneBase {
  public:
    void changeUserInfo(const std::string& type, double amount) override {
        reports.push_back({"change", type, amount});
        SceneBase::changeUserInfo(type, amount);
    }
    void collectFinish(GameMapItem&) override { reports.push_back({"collectFinish", "", 0}); }
    void stealFood(GameMapItem&) override { reports.push_back({"steal", "", 0}); }
    void sellBuild(GameMapItem&) override { reports.push_back({"sell", "", 0}); }
    void putInStore(GameMapItem&) override { reports.push_back({"store", "", 0}); }
    std::int32_t getMarketState() const override { return marketState; }

    std::vector<Report> changes(const std::string& type) const {
        std::vector<Report> out;
        for (const auto& r : reports)
            if (r.what == "change" && r.type == type) out.push_back(r);
        return out;
    }
    std::vector<Report> reports;
    std::int32_t marketState = 0;
};

// The server time of the test: a fixed start plus the harness's clock.
inline double& deviceOffsetMs() {
    static double offset = 1.7e12;
    return offset;
}

class BuildingWorld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        platform::runtime::DeviceClock::setNowMsSource(
            [] { return deviceOffsetMs() + static_cast<double>(uitest::ui().harness.clock().now()); });
        auto& user = *me::model::proxy::UserProxy::getInstance().user();
        user.setTs(1.0e9);
    }
    static void TearDownTestSuite() { platform::runtime::DeviceClock::reset(); }

    void SetUp() override {
        App::log().setDebugOutput(false);
        // Whole server seconds start now, so a tick a frame late never rounds into the next one.
        const double now = static_cast<double>(h().clock().now());
        deviceOffsetMs() = std::ceil((deviceOffsetMs() + now) / 1000 + 1) * 1000 - now;
        islandtest::loadSample();
        me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        user().setGold(100000);
        user().setCash(1000);
        map = std::make_shared<MapBase>();
        map->scene = &scene;
        uitest::ui().main->addChild(map);
        uitest::ui().main->addChild(map->iconLayout);
        uitest::ui().main->addChild(map->resIconLayout);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
    }
    void TearDown() override {
        me::module::map::effect::TweenEffectUtil::landAll();
        me::module::map::effect::RewardCollect::landAll();
        map->clearBuildings();
        detachMapLayers();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        // A closed toast's countdowns keep running; they end with the case that showed it, not in
        // the middle of a later case that counts its own timer jobs.
        App::timer().clearOwner(me::view::panel::alert::useAlert::UIInfoMsgAlert::getInstance().get());
        // What the case left loading goes with it: a load that ended in the next case would take
        // its watchdog out of that case's timer jobs, and bring in files that case does not expect.
        for (auto* loader : {&App::commonLoader(), &App::remoteLoader(), &App::petLoader(),
                             &App::buildLoader(), &App::mapLoader(), &App::fightLoader()})
            loader->stopAndClearLoad();
    }

    // Takes the map and its icon layers off wherever they stand.
    void detachMapLayers() {
        for (platform::display::DisplayObject* node :
             std::initializer_list<platform::display::DisplayObject*>{map.get(), map->iconLayout.get(),
                                                                      map->resIconLayout.get()})
            if (node->parent()) node->parent()->removeChild(node);
    }
    static me::model::vo::Player& user() { return *me::model::proxy::UserProxy::getInstance().user(); }
    static platform::render::TestHarness& h() { return uitest::ui().harness; }
    static double serverNow() { return user().getNowServerTime(); }

    // The catalog's record of that id, placed at the cell with its picture ready in the loader's cache.
    static std::shared_ptr<ItemBuild> record(const std::string& id, std::int32_t x = 50, std::int32_t y = 50,
                                             const std::string& index = "7") {
        auto b = me::model::proxy::BuildProxy::getInstance().getItemBuildById(id);
        EXPECT_TRUE(b) << id;
        if (!b) b = std::make_shared<ItemBuild>();
        b->index = index;
        b->bx = x;
        b->by = y;
        preloadPicture(*b);
        return b;
    }
    static void preloadPicture(const ItemBuild& b) {
        const auto file = std::filesystem::path(GAME_SOURCE_DIR "/res/buildings") / (b.img_name + ".png");
        const auto bytes = testsupport::readBytes(file);
        if (bytes.empty()) return;
        osvan::core::managers::ResLoader::setResLoaded(
            b.picUrl(), platform::display::BitmapData::decode(bytes.data(), bytes.size()));
    }
    std::shared_ptr<GameMapItem> place(std::shared_ptr<ItemBuild> b) {
        auto view = GameMapItem::create(std::move(b), map.get());
        map->addBuilding(view);
        return view;
    }
    // One second of frames.
    static void second() { h().advance(1000); }

    RecordingScene scene;
    std::shared_ptr<MapBase> map;
};

}  // namespace buildingtest
