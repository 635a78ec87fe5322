// The island scene over the sample catalog: the login fill (which records are drawn, depth order,
// pets attached by index), the unique-building slots, chain mode, and the mediator's routes
// between the scene's reports, "SceneCommand" and the relayed types.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BuildingWorld.h"
#include "URI.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/SceneMapBody.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/handlers/CallbackKey.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/NodeCount.h"
#include "platform/events/Event.h"
#include "platform/mvc/Facade.h"

namespace buildingtest {
namespace {

using me::controller::command::scene::ConstCmdScene;
using me::model::vo::PetVo;
using me::model::vo::map::DragMap;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using platform::data::Value;

class SceneFillTest : public BuildingWorld {
  protected:
    void SetUp() override {
        BuildingWorld::SetUp();
        island = std::make_shared<DragMap>();
        island->islandNumber = 2;
        // The sea picture, which turns the message feed on, arrives within the fill.
        osvan::core::managers::ResLoader::setResLoaded(URI::islandUrl() + "mapbg.png",
                                                       platform::display::BitmapData::create(8, 8));
        world = std::make_shared<SceneBase>();
        world->fillPanel(Value::array(), island);
    }
    void TearDown() override {
        world->clearMap(true);
        BuildingWorld::TearDown();
    }
    std::shared_ptr<ItemBuild> add(const std::string& id, std::int32_t x, std::int32_t y,
                                   const std::string& index, const std::string& mapId = "1") {
        auto r = record(id, x, y, index);
        r->mapId = mapId;
        island->addBuild(r);
        return r;
    }
    // The island filled on the stage, a frame drawn, and its one view.
    std::shared_ptr<GameMapItem> fillOne() {
        world->fillBuilds(island, false, true, true);
        h().step(1);
        EXPECT_EQ(world->buildingArr().size(), 1u);
        return world->buildingArr().empty() ? nullptr : world->buildingArr()[0];
    }
    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& habitat, std::int32_t work = 0,
                               std::int32_t position = 0) {
        auto p = std::make_shared<PetVo>();
        p->index = index;
        p->habitatId = habitat;
        p->work_id = work;
        p->workPosition = position;
        island->petArr().push_back(p);
        return p;
    }
    std::vector<std::string> drawnIndexes() const {
        std::vector<std::string> out;
        for (const auto& b : world->buildingArr())
            out.push_back(b->itemBuild()->index);
        return out;
    }
    std::shared_ptr<DragMap> island;
    std::shared_ptr<SceneBase> world;
};

TEST_F(SceneFillTest, TheFillDrawsMapOneInDepthOrderAndSkipsWhatHasNoViewOrStandsElsewhere) {
    add("1010", 50, 60, "10");                  // habitat, lower on the screen
    add("1007", 40, 40, "11");                  // farm, higher
    add("1001", 30, 70, "12");                  // hatchery
    add("1025", 20, 20, "13");                  // island record: no view
    add("1022", 60, 30, "14");                  // subcategory 305 with an id of neither market nor pub
    add("1012", 45, 45, "15", "2");             // another map
    add("1041", 55, 55, "16")->islandId = "3";  // obstacle beyond the open islands
    add("1042", 58, 58, "17")->islandId = "";   // obstacle of no island: placed
    world->fillBuilds(island, false, true, true);

    auto drawn = drawnIndexes();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"10", "11", "12", "17"}));
    // The building layer is stacked by depth key, bottom first.
    const auto& layer = *world->curMap->buildLayout();
    ASSERT_EQ(layer.numChildren(), 4);
    std::int32_t last = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < layer.numChildren(); ++i) {
        auto* view = dynamic_cast<GameMapItem*>(layer.getChildAt(i).get());
        ASSERT_TRUE(view);
        EXPECT_LE(last, view->corePoint()) << i;
        last = view->corePoint();
    }
    ASSERT_TRUE(world->hatchBuilding);
    EXPECT_EQ(world->hatchBuilding->itemBuild()->index, "12");
    // The own island's cells are marked, a visited one's are not.
    EXPECT_FALSE(world->curMap->ifPlace(world->getGameMapItemByItemIndex("10")->pointArr));
}

// The stacking the layer had when each view was moved to its index in turn: views by depth key,
// ties in the list's order, then what else is on the layer in its order.
std::vector<const platform::display::DisplayObject*> stackedByIndexMoves(
    std::vector<const platform::display::DisplayObject*> layer, MapBase::Buildings views,
    const platform::display::DisplayObjectContainer* host) {
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a->corePoint() < b->corePoint(); });
    std::size_t i = 0;
    for (const auto& v : views) {
        if (v->parent() != host) continue;
        layer.erase(std::find(layer.begin(), layer.end(), v.get()));
        layer.insert(layer.begin() + static_cast<std::ptrdiff_t>(i++), v.get());
    }
    return layer;
}

std::vector<const platform::display::DisplayObject*> stacking(
    const platform::display::DisplayObjectContainer& c) {
    std::vector<const platform::display::DisplayObject*> out;
    for (const auto& k : c.children())
        out.push_back(k.get());
    return out;
}

TEST_F(SceneFillTest, TheDepthOrderOfAVariedIslandIsTheOneOfMovingEachViewToItsIndex) {
    // Eight kinds of several footprints on rows and columns, so that many depth keys tie.
    const char* kinds[] = {"1010", "1012", "1007", "1005", "1020", "1024", "1100", "1041"};
    for (int i = 0; i < 48; ++i)
        add(kinds[(i * 5) % 8], 20 + (i % 6) * 4, 20 + (i / 6) * 2 + (i % 3), std::to_string(100 + i));
    world->fillBuilds(island, false, true, true);
    auto& map = *world->curMap;
    const auto& layer = *map.buildLayout();
    std::vector<const platform::display::DisplayObject*> inserted;
    for (const auto& b : map.buildingArr())
        inserted.push_back(b.get());
    EXPECT_EQ(stacking(layer), stackedByIndexMoves(inserted, map.buildingArr(), &layer));
    std::set<std::int32_t> keys;
    for (const auto& v : map.mapItemArr())
        keys.insert(v->corePoint());
    ASSERT_LT(keys.size(), map.mapItemArr().size());  // ties are there

    // One placed: the layer is the former way's of the layer and list before, the view added.
    const auto placeAndCheck = [&](const char* kind, int x, int y, const char* index) {
        auto before = stacking(layer);
        auto list = map.mapItemArr();
        auto placed = map.createView(record(kind, x, y, index));
        placed->realWH = {x, y};
        map.addBuilding(placed);
        before.push_back(placed.get());
        list.push_back(placed);
        EXPECT_EQ(stacking(layer), stackedByIndexMoves(before, list, &layer));
    };
    // One placed on a tie, one taken off, a stray sprite on the layer and the layer shuffled.
    placeAndCheck("1012", 24, 22, "900");
    const auto gone = map.mapItemArr()[7];
    map.buildingRemove(*gone);
    map.buildLayout()->addChildAt(std::make_shared<platform::display::Sprite>(), 3);
    for (int i = 0; i + 5 < layer.numChildren(); i += 3)
        map.buildLayout()->swapChildrenAt(i, i + 5);
    auto before = stacking(layer);
    auto list = map.mapItemArr();
    map.sortList();
    EXPECT_EQ(stacking(layer), stackedByIndexMoves(before, list, &layer));

    // Views whose keys moved since the sort (one by its height, one by its whole matrix, as a hop
    // or a tween does), then one placed: the moved views go to their new places too.
    map.mapItemArr()[2]->setY(map.mapItemArr()[40]->y() + 1);
    auto m = map.mapItemArr()[30]->transformMatrix();
    m.ty = map.mapItemArr()[1]->y();
    map.mapItemArr()[30]->setTransformMatrix(m);
    placeAndCheck("1010", 28, 21, "901");
}

TEST_F(SceneFillTest, PetsJoinTheirBuildingsByIndexAndWorkersComeOutByPosition) {
    auto habitat = add("1010", 50, 60, "10");
    auto farm = add("1007", 40, 40, "11");
    pet("p1", "10");
    pet("w2", "99", 11, 3);
    pet("w1", "99", 11, 1);
    pet("lost", "77");
    world->fillBuilds(island, false, true, true);

    ASSERT_TRUE(habitat->petVoArr);
    ASSERT_EQ(habitat->petVoArr->size(), 1u);
    EXPECT_EQ((*habitat->petVoArr)[0]->index, "p1");
    ASSERT_TRUE(farm->petVoArr);
    std::vector<std::string> workers;
    for (const auto& p : *farm->petVoArr)
        workers.push_back(p->index);
    EXPECT_EQ(workers, (std::vector<std::string>{"w1", "w2"}));
}

TEST_F(SceneFillTest, SlotsAreEmptiedWhenTheirViewLeavesOrTheMapIsCleared) {
    add("1001", 30, 70, "12");
    add("1005", 40, 70, "13");
    world->fillBuilds(island, false, true, true);
    ASSERT_TRUE(world->hatchBuilding);
    ASSERT_TRUE(world->mateBuilding);
    world->curMap->buildingRemove(*world->hatchBuilding);
    EXPECT_EQ(world->hatchBuilding, nullptr);
    EXPECT_NE(world->mateBuilding, nullptr);
    world->clearMap(false);
    EXPECT_EQ(world->mateBuilding, nullptr);
    EXPECT_TRUE(world->buildingArr().empty());
    // A visited island fills no slot.
    world->fillBuilds(island, true, false, false);
    EXPECT_EQ(world->mateBuilding, nullptr);
    EXPECT_EQ(world->buildingArr().size(), 2u);
}

// A map taken down empties the slots and chain candidates naming its views, and only those: a
// slot or candidate naming a building of no map stays.
TEST_F(SceneFillTest, ATakenDownMapEmptiesOnlyTheSlotsAndCandidatesOfItsViews) {
    add("1001", 30, 70, "12");
    add("1005", 40, 70, "13");
    world->fillBuilds(island, false, true, true);
    ASSERT_TRUE(world->hatchBuilding);
    ASSERT_TRUE(world->mateBuilding);
    auto* const mate = world->mateBuilding;
    const auto outsider =
        GameMapItem::create(me::model::proxy::BuildProxy::getInstance().getItemBuildById("1010"), nullptr);
    world->totemBuilding = outsider.get();
    world->buildingLiansuo({mate, outsider.get()}, {});
    ASSERT_EQ(world->liansuoCandidates().size(), 2u);
    world->curMap->removeMap(false);
    EXPECT_EQ(world->hatchBuilding, nullptr);
    EXPECT_EQ(world->mateBuilding, nullptr);
    EXPECT_EQ(world->totemBuilding, outsider.get());
    ASSERT_EQ(world->liansuoCandidates().size(), 1u);
    EXPECT_EQ(world->liansuoCandidates()[0].building, outsider.get());
    world->clearMap(false);
    EXPECT_EQ(world->totemBuilding, nullptr);
    EXPECT_TRUE(world->liansuoCandidates().empty());
}

// Clearing takes every view off the building layer and its icons off the icon layers, and every
// display object the views made goes with them: filling and clearing again leaves as many living.
TEST_F(SceneFillTest, ClearingTakesEveryViewAndIconOffAndFreesWhatTheViewsMade) {
    const char* const kinds[] = {"1010", "1012", "1007", "1005", "1020", "1024", "1100", "1041"};
    for (int i = 0; i < 16; ++i)
        add(kinds[i % 8], 20 + (i % 4) * 8, 20 + (i / 4) * 8, std::to_string(100 + i));
    // Two counting down, so that countdown holders stand on the icon layer too.
    for (auto* r : {island->itemsArr()[0].get(), island->itemsArr()[9].get()}) {
        r->build_time = "600";
        r->ts = serverNow();
    }
    auto& map = *world->curMap;
    const platform::display::DisplayObjectContainer* const layers[] = {
        map.buildLayout().get(), map.iconLayout.get(), map.resIconLayout.get()};
    // A first round makes what the scene keeps between fills.
    world->fillBuilds(island, false, true, true);
    h().step(1);
    world->clearMap(false);
    h().step(1);
    const auto living = platform::display::displayObjectsLiving();

    world->fillBuilds(island, false, true, true);
    h().step(1);
    ASSERT_EQ(world->buildingArr().size(), 16u);
    for (const auto* layer : layers)
        EXPECT_GT(layer->numChildren(), 0);
    std::vector<std::weak_ptr<GameMapItem>> views(world->buildingArr().begin(), world->buildingArr().end());
    world->clearMap(false);
    h().step(1);
    EXPECT_TRUE(world->buildingArr().empty());
    for (const auto* layer : layers)
        EXPECT_EQ(layer->numChildren(), 0);
    for (const auto& v : views)
        EXPECT_TRUE(v.expired());
    EXPECT_EQ(platform::display::displayObjectsLiving(), living);
}

// A full clearing at home frees the cells its views took; one that keeps the grid, or one made
// away from home, leaves them taken.
TEST_F(SceneFillTest, OnlyAFullClearingAtHomeFreesTheCellsOfItsViews) {
    using me::model::proxy::UserProxy;
    struct Case {
        const char* name;
        bool clearGrid;
        std::int32_t state;
        bool freed;
    };
    const Case cases[] = {
        {"the grid kept", false, UserProxy::IN_HOME, false},
        {"a full clearing at home", true, UserProxy::IN_HOME, true},
        {"a full clearing on a raid", true, UserProxy::VISITE_STRANGER, false},
    };
    const std::vector<std::vector<me::view::scene::map::MapBase::Cell>> cells = {{{30, 30}}, {{50, 50}}};
    add("1010", 30, 30, "41");
    add("1012", 50, 50, "42");
    const auto kept = UserProxy::getUserState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserProxy::setUserState(UserProxy::IN_HOME);
        world->fillBuilds(island, false, true, true);
        h().step(1);
        auto& map = *world->curMap;
        ASSERT_EQ(world->buildingArr().size(), 2u);
        for (const auto& cell : cells)
            ASSERT_FALSE(map.ifPlace(cell));
        UserProxy::setUserState(c.state);
        world->clearMap(c.clearGrid);
        UserProxy::setUserState(UserProxy::IN_HOME);
        EXPECT_TRUE(world->buildingArr().empty());
        for (const auto& cell : cells) {
            EXPECT_EQ(map.ifPlace(cell), c.freed);
            map.removePlace(cell);
        }
    }
    UserProxy::setUserState(kept);
}

// A cleared view's countdown and its collect icon's bobbing go with it: after the clearing the
// timers and tweens hold what they held before the fill, and running them for a while (with new
// views, perhaps at the old ones' addresses, counting down meanwhile) reaches none of the old.
TEST_F(SceneFillTest, AClearedViewsJobsAndTweensNeverRunAfterTheClearing) {
    auto* const ripe = add("1010", 30, 30, "21").get();
    ripe->build_time = "10";
    ripe->ts = serverNow() - 100;
    auto* const counting = add("1010", 40, 30, "22").get();
    counting->build_time = "600";
    auto& tweens = App::tween().tweens();
    world->fillBuilds(island, false, true, true);
    h().step(1);
    world->clearMap(false);
    const auto run = [] {
        for (int s = 0; s < 3; ++s) {
            second();
            h().step(2);
        }
    };
    // What the first round left due (the scene's own) runs out first.
    run();
    const auto jobs = App::timer().count();
    const auto moving = tweens.activeCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        counting->ts = serverNow();
        world->fillBuilds(island, false, true, true);
        h().step(1);
        ASSERT_EQ(world->buildingArr().size(), 2u);
        const auto& bobbing =
            world->buildingArr()[0]->chargeIconView() ? world->buildingArr()[0] : world->buildingArr()[1];
        ASSERT_TRUE(bobbing->chargeIconView());
        const void* icon = bobbing->chargeIconView().get();
        EXPECT_TRUE(tweens.isTweening(icon));
        EXPECT_GT(App::timer().count(), jobs);
        std::vector<std::weak_ptr<GameMapItem>> views(world->buildingArr().begin(),
                                                      world->buildingArr().end());
        world->clearMap(false);
        for (const auto& v : views)
            EXPECT_TRUE(v.expired());
        EXPECT_EQ(App::timer().count(), jobs);
        EXPECT_EQ(tweens.activeCount(), moving);
        EXPECT_FALSE(tweens.isTweening(icon));
        run();
        EXPECT_EQ(App::timer().count(), jobs);
    }
}

// A clearing leaves the emptying of a view to its destructor only where nobody could tell: a
// removal listener on the view's picture layer or on the view still hears the layer go, and a
// view someone else keeps is emptied as any disposed view is.
TEST_F(SceneFillTest, AClearedViewIsEmptiedWhereTheRemovalIsHeardOrTheViewIsKept) {
    struct Case {
        const char* name;
        bool kept, layerListens, viewListens;
    };
    const Case cases[] = {
        {"kept elsewhere", true, false, false},
        {"kept, its layer listening", true, true, false},
        {"its layer listening", false, true, false},
        {"the view listening", false, false, true},
    };
    add("1010", 30, 30, "31");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = fillOne();
        ASSERT_TRUE(view);
        const auto layer = view->buildLayer;
        ASSERT_TRUE(layer && layer->parent() == view.get());
        int heard = 0;
        const auto count = [&heard, l = layer.get()](platform::events::Event& e) {
            if (e.target() == l) ++heard;
        };
        if (c.layerListens) layer->addEventListener(platform::events::Event::REMOVED, count);
        if (c.viewListens) view->addEventListener(platform::events::Event::REMOVED, count);
        const std::weak_ptr<GameMapItem> seen = view;
        if (!c.kept) view.reset();
        world->clearMap(false);
        EXPECT_EQ(heard, c.layerListens || c.viewListens ? 1 : 0);
        EXPECT_EQ(layer->parent(), nullptr);
        if (c.kept) {
            EXPECT_EQ(view->numChildren(), 0);
        } else {
            EXPECT_TRUE(seen.expired());
        }
    }
}

// A disposed view's jobs are not looked for again as it goes, unless a job was noted since: one
// noted under the view after its clearing is dropped with the view all the same.
TEST_F(SceneFillTest, AJobNotedUnderAClearedViewGoesWithTheView) {
    using Key = osvan::core::handlers::CallbackKey;
    add("1010", 30, 30, "32");
    struct Case {
        const char* name;
        bool timer, render;
    };
    const Case cases[] = {
        {"a timer job", true, false}, {"a deferred call", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = fillOne();
        ASSERT_TRUE(view);
        world->clearMap(false);
        const Key key = Key::tagged(view.get(), 7);
        int ran = 0;
        if (c.timer) App::timer().doLoop(1000, key, [&ran] { ++ran; });
        if (c.render) App::render().callLater(key, [&ran] { ++ran; });
        view.reset();
        EXPECT_FALSE(App::timer().has(key));
        EXPECT_FALSE(App::render().pending(key));
        second();
        h().step(2);
        EXPECT_EQ(ran, 0);
    }
}

TEST_F(SceneFillTest, ChainModeGivesEachCandidateTheStateItHadBefore) {
    add("1010", 50, 60, "10");
    add("1012", 54, 60, "11");
    world->fillBuilds(island, false, true, true);
    auto* a = world->getGameMapItemByItemIndex("10");
    auto* b = world->getGameMapItemByItemIndex("11");
    a->state = 1;
    b->state = 0;
    world->buildingLiansuo({a, b});
    EXPECT_EQ(a->state, 14);
    EXPECT_EQ(b->state, 14);
    world->endLiansuoCallback();
    EXPECT_EQ(a->state, 1);
    EXPECT_EQ(b->state, 0);
}

// What the facade delivers under each name, with the type.
struct Delivered {
    static std::vector<std::string>& log() {
        static std::vector<std::string> l;
        return l;
    }
};
class RecordingCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override {
        Delivered::log().push_back(note.getName() + " " + note.getType());
    }
};

TEST_F(SceneFillTest, TheMediatorRoutesReportsAndRelayedTypesThroughTheCommand) {
    platform::mvc::Facade facade;
    facade.registerCommand<me::controller::command::scene::SceneCommand>(ConstCmdScene::NAME);
    for (const char* name : {"BuildOpeMenuCommand", "BuildOpeMenuCommand_show", "UserFaceCommand"})
        facade.registerCommand<RecordingCommand>(name);
    ASSERT_TRUE(facade.registerMediator(std::make_shared<me::view::mediator::scene::SceneMediator>(world)));
    Delivered::log().clear();
    add("1010", 50, 60, "10");
    facade.sendNotification(ConstCmdScene::NAME,
                            std::make_shared<me::model::vo::map::SceneMapBody>(
                                me::model::vo::map::SceneMapBody{island, {}, false, true, true}),
                            ConstCmdScene::SceneCommand_fill_builds);
    ASSERT_EQ(world->buildingArr().size(), 1u);
    auto* habitat = world->buildingArr()[0].get();

    world->buildingClicked(*habitat);
    world->noBuildClicked();
    world->report(me::view::scene::EventScene::build_drag_start);
    world->report(me::view::scene::EventScene::build_liansuo_end);
    world->report("no_such_callback");
    EXPECT_EQ(Delivered::log(), (std::vector<std::string>{
                                    "BuildOpeMenuCommand BuildOpeMenuCommand_item_click",
                                    "BuildOpeMenuCommand BuildOpeMenuCommand_no_item_click",
                                    "UserFaceCommand UserFaceCommand_closeLeftDownFace",
                                    "UserFaceCommand UserFaceCommand_hide",
                                    "BuildOpeMenuCommand_show ",
                                }));

    // clear_map keeps the grid only on an explicit false.
    for (const auto& [body, cellsFree] :
         std::vector<std::pair<Value, bool>>{{Value::array({Value(false)}), false}, {Value::array(), true}}) {
        facade.sendNotification(ConstCmdScene::NAME,
                                std::make_shared<me::model::vo::map::SceneMapBody>(
                                    me::model::vo::map::SceneMapBody{island, {}, false, true, true}),
                                ConstCmdScene::SceneCommand_fill_builds);
        const auto cells = world->buildingArr().back()->pointArr;
        facade.sendNotification(ConstCmdScene::NAME, body, ConstCmdScene::SceneCommand_clear_map);
        EXPECT_TRUE(world->buildingArr().empty());
        EXPECT_EQ(world->curMap->ifPlace(cells), cellsFree) << platform::data::Json::stringify(body);
    }
}

// The island frame of a large island at the normal view's zoom, drawn the way it was (every node
// visited, every picture scaled by SDL as it draws, the ground scaled whole) against the frame with
// subtrees off the screen passed over, pictures scaled once and the ground sampled where it shows:
// tolerance none, no pixel differs; after the view pans, too.
TEST_F(SceneFillTest, TheLargeIslandFrameIsTheSameWithSubtreesPassedOverAndTheGroundCut) {
    const char* kinds[] = {"1010", "1012", "1007", "1005", "1020", "1024", "1100", "1041"};
    for (int i = 0; i < 160; ++i)
        add(kinds[i % 8], 20 + (i % 16) * 4, 20 + (i / 16) * 4, std::to_string(100 + i));
    world->fillBuilds(island, false, true, true);
    auto groundData = platform::display::BitmapData::create(64, 32, false, 0x5fae4a);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x / 4 + y / 2) % 2) groundData->setPixel32(x, y, 0xff6fbe58u);
    auto ground = std::make_shared<platform::display::Bitmap>(groundData);
    ground->setX(-2000);
    ground->setY(-500);
    ground->setScaleX(9000.0 / 64);
    ground->setScaleY(5000.0 / 32);
    world->curMap->bgroundLayout()->addChild(ground);
    h().stage().addChild(world);
    world->mapVessel->setScaleX(0.43);
    world->mapVessel->setScaleY(0.43);
    auto& ctx = h().backend().context();
    const auto shortcuts = [&](bool on) {
        ctx.setKeepScaledCopies(on);
        ctx.setCullSubtrees(on);
        ctx.setDrawVisiblePart(on);
    };
    for (const auto& [x, y] : {std::pair{-180.5, -95.25}, std::pair{-1480.75, -612.5}}) {
        SCOPED_TRACE(x);
        world->mapVessel->setX(x);
        world->mapVessel->setY(y);
        h().step(3);
        shortcuts(false);
        h().backend().redrawNext();
        const auto before = h().screenshot();
        shortcuts(true);
        h().backend().redrawNext();
        h().screenshot();  // the first frame that asks for a size scales as it draws
        h().backend().redrawNext();
        const auto after = h().screenshot();
        EXPECT_GT(ctx.stats().culledSubtrees, 20);
        EXPECT_EQ(ctx.stats().visibleParts, 1);
        int differing = 0;
        for (int yy = 0; yy < before->height(); ++yy)
            for (int xx = 0; xx < before->width(); ++xx)
                differing += before->getPixel32(xx, yy) != after->getPixel32(xx, yy);
        EXPECT_EQ(differing, 0);
    }
    h().stage().removeChild(world.get());
}

}  // namespace
}  // namespace buildingtest

namespace buildingtest {
namespace {

TEST_F(SceneFillTest, AVisitDrawsTheOtherIslandOverTheOwnCellsAndHomeComesBackWithTheFeed) {
    add("1010", 50, 60, "10");
    world->fillBuilds(island, false, true, true);
    const auto ownCells = world->getGameMapItemByItemIndex("10")->pointArr;
    ASSERT_TRUE(world->systemMessageOn());

    auto visited = std::make_shared<DragMap>();
    // Off every parcel of the sample, so that the visited island has the cells free.
    auto theirs = record("1012", 50, 45, "90");
    theirs->mapId = "1";
    visited->addBuild(theirs);
    // In the order the player model sends them.
    world->clearMap(false);
    EXPECT_FALSE(world->systemMessageOn());
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::VISITE_FRIEND);
    world->fillBuilds(visited, true, false, false);
    EXPECT_EQ(drawnIndexes(), (std::vector<std::string>{"90"}));
    EXPECT_FALSE(world->curMap->ifPlace(ownCells));
    EXPECT_TRUE(world->curMap->ifPlace(world->getGameMapItemByItemIndex("90")->pointArr));
    EXPECT_FALSE(world->systemMessageOn());

    world->clearMap(false);
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
    world->fillBuilds(island, true, false, true);
    EXPECT_EQ(drawnIndexes(), (std::vector<std::string>{"10"}));
    EXPECT_FALSE(world->curMap->ifPlace(ownCells));
    EXPECT_TRUE(world->systemMessageOn());
}

// The feeding cap: 11, raised to the altar's limit only while the own altar is valid and idle.
TEST_F(SceneFillTest, HighestPetLevelIsElevenOrTheValidIdleAltarsLimit) {
    struct Case {
        const char* name;
        bool altar;
        const char* limit;
        const char* activation;
        std::int32_t ison, state, expected;
    } cases[] = {
        {"no altar", false, "15", "", 0, 0, 11},          {"limit below eleven", true, "9", "", 0, 0, 11},
        {"limit above eleven", true, "15", "", 0, 0, 15}, {"not switched on", true, "15", "1", 0, 0, 11},
        {"switched on", true, "15", "1", 1, 0, 15},       {"busy", true, "15", "", 0, 3, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = record("1001", 30, 70, "40");
        r->properties = std::string(R"({"max_dragon_level":")") + c.limit + "\"}";
        r->activation = c.activation;
        r->ison = c.ison;
        auto view = GameMapItem::create(r, world->curMap.get());
        view->state = c.state;
        world->totemBuilding = c.altar ? view.get() : nullptr;
        EXPECT_EQ(world->getPetMaxLvl(), c.expected);
        world->totemBuilding = nullptr;
        view->dispose();
    }
}

// The island frame with each building's picture scaled once to its size on the screen against
// the frame of SDL scaling every picture as it draws: the same pixels (tolerance: none differ).
TEST_F(SceneFillTest, TheIslandFrameIsTheSameWithItsPicturesScaledOnce) {
    const char* kinds[] = {"1010", "1012", "1007", "1005", "1020", "1024", "1100", "1041"};
    for (int i = 0; i < 40; ++i)
        add(kinds[i % 8], 20 + (i % 8) * 4, 20 + (i / 8) * 4, std::to_string(100 + i));
    world->fillBuilds(island, false, true, true);
    h().stage().addChild(world);
    // The normal view's zoom: the pictures drawn smaller, some across the screen's edges.
    world->mapVessel->setScaleX(0.43);
    world->mapVessel->setScaleY(0.43);
    world->mapVessel->setX(-180.5);
    world->mapVessel->setY(-95.25);
    h().step(3);
    auto& ctx = h().backend().context();
    ctx.setKeepScaledCopies(false);
    h().backend().redrawNext();
    const auto before = h().screenshot();
    ctx.setKeepScaledCopies(true);
    h().backend().redrawNext();
    h().screenshot();  // the first frame that asks for a size scales as it draws
    h().backend().redrawNext();
    const auto after = h().screenshot();
    EXPECT_GT(ctx.stats().scaledCopies, 20);
    int differing = 0;
    for (int y = 0; y < before->height(); ++y)
        for (int x = 0; x < before->width(); ++x)
            differing += before->getPixel32(x, y) != after->getPixel32(x, y);
    EXPECT_EQ(differing, 0);
    h().stage().removeChild(world.get());
}

}  // namespace
}  // namespace buildingtest
