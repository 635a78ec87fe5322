/*
 * Extends the link harness with an island and a map so that tests can work on buildings without a
 * whole game scene. SetUp makes the island the user's map and hangs the view map on the shared
 * scene, where commands find them; TearDown undoes this in turn. Because facade, scene and user
 * proxy are shared by all tests of the process, a derived fixture calls this SetUp before its own
 * steps and this TearDown after its own.
 */
#pragma once
// The building operation menu's link tests: the UI harness's stage, the sample catalog, the menu
// and scene commands with the scene's mediator, an empty island on a map of its own, and
// buildings placed on it by kind and state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/controller/command/userface/CmdBuildOpeFace.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace linktest {

class MenuLinkHarness : public LinkHarness {
  protected:
    using SceneBase = me::view::scene::SceneBase;

    void SetUp() override {
        // The UI harness comes first, so that the stage exists before anything below creates
        // panels or the scene.
        uitest::ui();
        LinkHarness::SetUp();
        islandtest::loadSample();
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::userface::CmdBuildOpeFace>("BuildOpeMenuCommand");
        f.registerCommand<me::controller::command::scene::SceneCommand>("SceneCommand");
        // The mediator is not removed in TearDown, so it may still be there from an earlier test;
        // the check avoids registering it twice.
        if (!f.hasMediator(me::view::mediator::scene::SceneMediator::NAME))
            f.registerMediator(
                std::make_shared<me::view::mediator::scene::SceneMediator>(SceneBase::getInstance()));
        island = std::make_shared<me::model::vo::map::DragMap>();
        me::model::proxy::UserProxy::getInstance().map = island;
        map = std::make_shared<me::view::scene::map::MapBase>();
        // The map holds a plain pointer to the scene, which the scene's shared instance keeps
        // alive.
        map->scene = SceneBase::getInstance().get();
        SceneBase::getInstance()->curMap = map;
        user().setGold(1000);
    }
    void TearDown() override {
        // The menu is hidden while its command is still registered to handle it.
        me::ApplicationFacade::getInstance().sendNotification("BuildOpeMenuCommand", Value(),
                                                              "BuildOpeMenuCommand_hide");
        auto& f = me::ApplicationFacade::getInstance();
        f.removeCommand("BuildOpeMenuCommand");
        f.removeCommand("SceneCommand");
        map->clearBuildings();
        SceneBase::getInstance()->curMap = nullptr;
        // A fresh island instead of null, so that code reading the user's map between tests finds
        // one.
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        LinkHarness::TearDown();
    }

    // A building of the island, on the map and in the map state.
    template <class T = me::model::vo::map::GameMapItem>
    std::shared_ptr<T> place(const std::string& index, const std::string& sub, const std::string& category,
                             std::int32_t state, const std::string& props = "{}") {
        using me::model::vo::PetVo;
        auto r = std::make_shared<me::model::vo::map::ItemBuild>();
        r->id = "1010";
        r->index = index;
        r->subcategoryId = sub;
        r->categoryId = category;
        // Category "2" makes a habitat; any other category is an ordinary building.
        r->groupType = category == "2" ? "HABITAT" : "BUILDING";
        r->upgrades_to = "-1";
        r->properties = props;
        r->petVoArr = std::make_shared<std::vector<std::shared_ptr<PetVo>>>();
        auto v = me::model::vo::map::GameMapItem::create<T>(r, map.get());
        v->state = state;
        // The view goes on the map and the record on the island. Both are needed, since the
        // commands may look in either.
        map->addBuilding(v);
        island->addBuild(r);
        return v;
    }

    // The warehouse's breeding stones.
    void stones(std::int32_t n) {
        // The call sets the amount rather than adding to it. Zero leaves the store empty, with no
        // entry of count 0, and stonesLeft() reads that as 0 as well.
        island->storeStones().clear();
        if (n == 0) return;
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = "45101";
        s->count = n;
        island->storeStones().push_back(s);
    }
    std::int32_t stonesLeft() {
        const auto s = island->getStoreStoneMapItemById("45101");
        return s ? s->count : 0;
    }

    std::shared_ptr<me::model::vo::map::DragMap> island;
    std::shared_ptr<me::view::scene::map::MapBase> map;
};

}  // namespace linktest
