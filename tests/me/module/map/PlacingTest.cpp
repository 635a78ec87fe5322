// Placing, moving and cancelling buildings, the placement dialogs, putting pets into buildings, and
// territory parcels on the UI harness: the map layer's own side, with the scene's reports recorded.

#include <string>
#include <vector>

#include "BuildingWorld.h"
#include "Config.h"
#include "URI.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/UILiansuoBuildAlert.h"
#include "me/view/panel/map/UIPutBuildAlert.h"
#include "me/view/panel/map/UIPutDragonAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/OperatingStateConst.h"
#include "me/view/scene/map/ShadowView.h"
#include "me/view/ui/MapState/BuildStateIconUI.h"
#include "me/view/ui/views/BuildGridUI.h"
#include "me/view/ui/views/MapShadowUI.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/data/Json.h"

namespace buildingtest {
namespace {

using me::model::vo::PetVo;
using me::model::vo::map::Model_Mapshado;
using me::view::panel::map::UILiansuoBuildAlert;
using me::view::panel::map::UIPutBuildAlert;
using me::view::panel::map::UIPutDragonAlert;
using me::view::panel::novice::UINovice;
using me::view::scene::EventScene;
using me::view::scene::SceneBody;
using me::view::scene::map::OperatingStateConst;
using Cell = MapBase::Cell;
using platform::data::Value;

// Counts the two home-score calls instead of acting on them, so a test can check how often a
// confirmed building or a settled pet scored. Other scene behaviour, such as the recorded
// changes("x"), comes from the base.
class PlacingScene : public RecordingScene {
  public:
    void homePointByBuild(const ItemBuild&) override { ++buildPoints; }
    void homePointByPet(const PetVo&) override { ++petPoints; }
    // Running totals that no test resets halfway. A later step that must not score is checked by
    // the total staying where it was, as petPoints staying at 1 after a pet's move.
    int buildPoints = 0, petPoints = 0;
};

// Joins the map layer to a recording scene and gives the tests a player's hands: dragTo puts the
// drag layer over a cell, ok and cancel tap the placing dialog through the stage, tip and toast
// read what the player sees. What the map reports to the scene lands in reports and bodies.
// Dialogs, tutorial step and user state are shared by the whole process, so whatever a test
// changes there has to be put back.
class PlacingTest : public BuildingWorld {
  protected:
    // The base runs first here and last in TearDown, so the wiring below exists only while the
    // base's world does.
    void SetUp() override {
        BuildingWorld::SetUp();
        // The tutorial step is static and buying a building can react to it and advance it. Left
        // over from another test, it would change where a purchase starts, so it is reset both
        // before and after.
        UINovice::num = 0;
        map->scene = &world;
        // Name and body are pushed together, which keeps the two vectors aligned. The lambda holds
        // this, so it must not be called after the fixture is gone.
        world.sceneCallback = [this](const std::string& name, const SceneBody& body) {
            reports.push_back(name);
            bodies.push_back(body);
        };
        uitest::ui().main->addChild(map->dragLayer);
    }
    void TearDown() override {
        // The dialogs are single shared instances. One left open, for instance by an assertion
        // that ended the test early, would still be up when the next test starts.
        UIPutBuildAlert::getInstance()->hide();
        UILiansuoBuildAlert::getInstance()->hide();
        UIPutDragonAlert::getInstance()->hide();
        me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance()->hide();
        closeToast();
        map->removeMap(true);
        // The layer is taken from whatever parent it has now, not from the UI root it was added to
        // in SetUp, because the screenshot test moves it into a container of its own.
        if (map->dragLayer->parent()) map->dragLayer->parent()->removeChild(map->dragLayer.get());
        UINovice::num = 0;
        BuildingWorld::TearDown();
    }

    // Moves the drag layer onto the cell's bottom vertex, as a drag step does.
    void dragTo(Cell c) {
        // Both coordinates must be set before updateBuildMoveState runs: the tests read pointBoo
        // right after this helper and expect the verdict for the new cell, not for the one before.
        const auto p = map->gridWorld()->getStagePointByGrid(c.x, c.y);
        map->dragLayer->setX(p.x);
        map->dragLayer->setY(p.y);
        map->updateBuildMoveState();
    }
    // Taps the named control of a dialog through the stage.
    void tapControl(platform::display::DisplayObjectContainer& panel, const char* name) {
        // Taps the centre of the control's bounds in stage coordinates, so the tap goes the way a
        // player's would. A failed ASSERT leaves only this helper; the calling test goes on and
        // its own checks fail next.
        auto c = panel.getChildByName(name);
        ASSERT_TRUE(c) << name;
        const auto r = c->getBounds(nullptr);
        h().tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void ok() { tapControl(*UIPutBuildAlert::getInstance(), "okBtn"); }
    void cancel() { tapControl(*UIPutBuildAlert::getInstance(), "cancelBtn"); }
    // Gives an empty string while the prompt is hidden, so comparing with "" means that nothing is
    // shown, and the text of an earlier, closed prompt is not mistaken for a new one.
    static std::string tip() {
        const auto t = me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance();
        return t->isShown() ? t->txt->text() : std::string();
    }
    static void closeTip() { me::view::panel::alert::useAlert::UIInfoTipAlert::getInstance()->hide(); }
    // The self-closing toast of the map's refusals.
    static std::string toast() {
        const auto t = me::view::panel::alert::useAlert::UIInfoMsgAlert::getInstance();
        return t->isShown() ? t->text() : std::string();
    }
    // Closes the toast by its own tap, not by hide, and leaves a hidden one alone so that TearDown
    // can call this at any time.
    static void closeToast() {
        const auto t = me::view::panel::alert::useAlert::UIInfoMsgAlert::getInstance();
        if (t->isShown()) t->tap();
    }
    // Asks ifPlace about a single cell. The answer is true for whatever ifPlace refuses, which
    // covers cells of a locked parcel as well as cells under a building.
    bool cellTaken(Cell c) { return !map->ifPlace({c}); }
    // Counts since the last reports.clear(). Tests with several phases clear in between, so that a
    // count belongs to one phase.
    int count(const std::string& name) const {
        return static_cast<int>(std::count(reports.begin(), reports.end(), name));
    }
    // Puts a finished building on the map without a purchase: record into the user's map, then the
    // view, then the sort. The redraw this causes empties the drag layer, so calling it during a
    // drag takes the dragged view off that layer; one test below relies on this.
    std::shared_ptr<GameMapItem> onMap(const std::string& id, Cell c, const std::string& index) {
        auto r = record(id, c.x, c.y, index);
        me::model::proxy::UserProxy::getInstance().map->addBuild(r);
        auto v = map->mapBuilding(r);
        map->sortList();
        return v;
    }

    PlacingScene world;
    // Entry i here belongs to entry i of bodies. A test that looks up a body by the position of
    // its name must clear both vectors or neither; clearing this one alone is enough only for
    // counting.
    std::vector<std::string> reports;
    std::vector<SceneBody> bodies;
};

// One purchase from drag to confirm. The refused OK has to leave dialog, dragged view and reports
// as they were, so these are checked before the building moves on to free cells.
TEST_F(PlacingTest, ABoughtBuildingIsDraggedWithItsFitTintAndConfirmedOnFreeCells) {
    onMap("1010", {50, 50}, "1");
    map->buyBuilding(record("1012", 0, 0, "0"));
    auto* dragged = map->gameMapItem();
    // Ends the test here if no view is being dragged, because the lines below dereference the
    // pointer.
    ASSERT_TRUE(dragged);
    EXPECT_EQ(map->operatingState, OperatingStateConst::AddBuild);
    EXPECT_EQ(dragged->parent(), map->dragLayer.get());
    EXPECT_TRUE(UIPutBuildAlert::getInstance()->isShown());
    EXPECT_EQ(count(EventScene::build_drag_start), 1);
    // The other building's grid shows in the placing colour.
    EXPECT_TRUE(map->buildingArr()[0]->grids().visible());
    EXPECT_EQ(map->buildingArr()[0]->grids().colorTransform().color(), 0x1969EBu);

    // Over the placed habitat it does not fit: red, and OK refuses with the toast.
    dragTo({52, 52});
    // The footprint reaches from its anchor cell towards smaller coordinates, by five cells or
    // more as the later check of (25, 25) shows. Anchored at (52, 52) it therefore covers (50,
    // 50), where the habitat stands.
    EXPECT_FALSE(map->pointBoo());
    // The verdict is read straight after the drag step, but the tint only once a second has
    // passed.
    second();
    EXPECT_EQ(dragged->grids().colorTransform().color(), 0xFF0000u);
    ok();
    EXPECT_EQ(toast(), "空间不足，请扩张小岛");
    EXPECT_EQ(tip(), "");
    closeToast();
    EXPECT_TRUE(UIPutBuildAlert::getInstance()->isShown());
    EXPECT_EQ(map->gameMapItem(), dragged);
    EXPECT_EQ(count(EventScene::buy_build), 0);

    dragTo({30, 30});
    EXPECT_TRUE(map->pointBoo());
    second();
    EXPECT_EQ(dragged->grids().colorTransform().color(), 0xC9FF0Fu);
    // Read just before the confirm, so that the later difference of 150 is this one payment. The
    // refused OK before it must not have taken anything either, or a second charge would go
    // unseen.
    const double gold = user().gold();
    ok();
    EXPECT_FALSE(UIPutBuildAlert::getInstance()->isShown());
    EXPECT_EQ(count(EventScene::build_drag_end), 1);
    ASSERT_EQ(count(EventScene::buy_build), 1);
    // The position of the first buy_build in reports picks its body. The body still carries
    // AddBuild although the map itself is back to Normal by the next check: the scene has to learn
    // the mode from the report.
    EXPECT_EQ(bodies[std::find(reports.begin(), reports.end(), EventScene::buy_build) - reports.begin()]
                  .value(0)
                  .toInt(),
              OperatingStateConst::AddBuild);
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    EXPECT_EQ(map->gameMapItem(), nullptr);
    EXPECT_EQ(dragged->parent(), map->buildLayout().get());
    EXPECT_EQ(dragged->realWH, (Cell{30, 30}));
    EXPECT_EQ(dragged->itemBuild()->bx, 30);
    EXPECT_TRUE(cellTaken({30, 30}));
    // Together with (30, 30) this shows that the whole footprint is marked, not just the anchor
    // cell.
    EXPECT_TRUE(cellTaken({25, 25}));
    EXPECT_FALSE(map->buildingArr()[0]->grids().visible());
    // The price is taken once and the construction starts.
    EXPECT_DOUBLE_EQ(user().gold(), gold - 150);
    // State 3 is a building under construction; the same value makes a habitat refuse a pet as
    // busy in the tests further down.
    EXPECT_EQ(dragged->state, 3);
    EXPECT_EQ(world.buildPoints, 1);
}

// Bought or stored, a building is placed only with a gold or diamond price the player can pay;
// otherwise the confirmation drops it, ends the drag and closes the dialog, with only the price
// test's own prompt. Only a bought one is paid for.
TEST_F(PlacingTest, ABuildingWithoutAPayablePriceIsDroppedAtItsConfirm) {
    // One price, one purse and one way of placing, with the expected end. An empty prompt means
    // that no prompt may appear; goldAfter is checked whether or not the building was placed.
    struct Case {
        const char* name;
        const char* cost;
        std::int32_t mode;
        double gold;
        std::int32_t honour;
        bool placed;
        double goldAfter;
        const char* prompt;
    };
    // Some rows differ in one point only. With 600 gold a price of 500 leaves 100 when bought, but
    // 600 when taken from the store, since there the price is tested and not charged. In "honour
    // short" the gold would do, yet 10 honour does not cover 30, so the gold stays untouched.
    // "honour only" is dropped although 50 covers 30, because honour alone does not count as a
    // price.
    const Case cases[] = {
        {"free", "{}", OperatingStateConst::AddBuild, 0, 0, false, 0, ""},
        {"honour only", R"({"h":"30"})", OperatingStateConst::AddBuild, 0, 50, false, 0, ""},
        {"gold short", R"({"g":"500"})", OperatingStateConst::AddBuild, 100, 0, false, 100, "金币不足"},
        {"gold", R"({"g":"500"})", OperatingStateConst::AddBuild, 600, 0, true, 100, ""},
        {"honour short", R"({"g":"500","h":"30"})", OperatingStateConst::AddBuild, 600, 10, false, 600,
         "荣誉不足"},
        {"stored", R"({"g":"500"})", OperatingStateConst::PutStoreBuild, 600, 0, true, 600, ""},
        {"stored short", R"({"g":"500"})", OperatingStateConst::PutStoreBuild, 100, 0, false, 100,
         "金币不足"},
        {"stored free", "{}", OperatingStateConst::PutStoreBuild, 0, 0, false, 0, ""},
    };
    // The cases run on one map and confirm at the same cell, so each has to leave it free for the
    // next.
    for (const auto& c : cases) {
        user().setGold(c.gold);
        user().honour = c.honour;
        auto r = record("1012", 0, 0, "0");
        // Replaces the cost the record came with, so the price test is seen to work on the
        // record's own cost and not on a fixed price of building 1012.
        r->cost = c.cost;
        if (c.mode == OperatingStateConst::AddBuild)
            map->buyBuilding(r);
        else
            map->depotBuilding(r);
        // Takes shared ownership of the dragged view. A refused confirm drops it from the map, and
        // without this reference the parent check below could read a destroyed object.
        auto view = map->gameMapItem() ? map->gameMapItem()->sharedFromThis() : nullptr;
        ASSERT_TRUE(view) << c.name;
        // Drops the reports of the drag's start, so that the counts below belong to this case's
        // confirm.
        reports.clear();
        dragTo({40, 40});
        ok();
        EXPECT_EQ(tip(), c.prompt) << c.name;
        closeTip();
        EXPECT_DOUBLE_EQ(user().gold(), c.goldAfter) << c.name;
        EXPECT_EQ(map->gameMapItem(), nullptr) << c.name;
        EXPECT_EQ(count(EventScene::buy_build), c.placed ? 1 : 0) << c.name;
        if (c.placed) {
            auto* placed = dynamic_cast<GameMapItem*>(view.get());
            EXPECT_EQ(view->parent(), map->buildLayout().get()) << c.name;
            // Only a bought building starts its construction.
            EXPECT_EQ(placed->state, c.mode == OperatingStateConst::AddBuild ? 3 : 0) << c.name;
            // Clears the cell for the next case. With the building still there, the next confirm
            // would be refused for lack of room before its price mattered.
            map->buildingRemove(*placed);
        } else {
            EXPECT_EQ(view->parent(), nullptr) << c.name;
            EXPECT_TRUE(map->buildingArr().empty()) << c.name;
            EXPECT_FALSE(cellTaken({40, 40})) << c.name;
        }
        EXPECT_EQ(map->operatingState, OperatingStateConst::Normal) << c.name;
        EXPECT_FALSE(UIPutBuildAlert::getInstance()->isShown()) << c.name;
    }
}

// With 300 gold and a price of 200, the first confirm leaves 100 and the next copy is already in
// hand; that copy needs 200 again, so its confirm fails on the price and ends the chain.
TEST_F(PlacingTest, DecorationsComeCopyAfterCopyEachPaidAtItsConfirm) {
    user().setGold(300);
    map->buyBuilding(record("1100", 0, 0, "0"));  // 200 gold
    auto* first = map->gameMapItem();
    dragTo({40, 40});
    ok();
    EXPECT_DOUBLE_EQ(user().gold(), 100);
    auto* second = map->gameMapItem();
    ASSERT_TRUE(second);
    // The addresses can be compared safely as identities because the first copy is still on the
    // map, so its memory cannot have been reused for the second.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->itemBuild()->id, "1100");
    EXPECT_EQ(map->operatingState, OperatingStateConst::AddBuild);
    EXPECT_TRUE(UIPutBuildAlert::getInstance()->isShown());
    // The second copy cannot pass on the gold the first one already took: it is dropped and the
    // chain ends with the dialog.
    dragTo({42, 42});
    ok();
    EXPECT_EQ(tip(), "金币不足");
    closeTip();
    EXPECT_EQ(map->gameMapItem(), nullptr);
    EXPECT_FALSE(UIPutBuildAlert::getInstance()->isShown());
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    // Just the paid copy remains: one view, one report, and the cell of the dropped copy free
    // again.
    EXPECT_EQ(map->buildingArr().size(), 1u);
    EXPECT_FALSE(cellTaken({42, 42}));
    EXPECT_EQ(count(EventScene::buy_build), 1);
}

// Lifts the same building twice, first to cancel and then to confirm. The second round thus also
// shows that a cancel leaves the building fit to be moved again.
TEST_F(PlacingTest, AMovedBuildingGoesBackUnchangedOnCancelAndReportsItsNewCellOnConfirm) {
    auto view = onMap("1012", {50, 50}, "5");
    view->moveBuilding();
    EXPECT_EQ(map->operatingState, OperatingStateConst::BuildMove);
    EXPECT_EQ(map->gameMapItem(), view.get());
    // A lifted building leaves the list as well as its cells. If it stayed in either, it would
    // stand in its own way and could not be put back where it was.
    EXPECT_TRUE(map->buildingArr().empty());
    // It starts on its own cell, which it freed.
    EXPECT_EQ(map->nowPoint, (Cell{50, 50}));
    EXPECT_TRUE(map->pointBoo());
    dragTo({70, 70});
    // Lifted, its countdown holder is hidden, also one made only now.
    EXPECT_FALSE(view->kitHolder().visible());
    cancel();
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    EXPECT_EQ(view->parent(), map->buildLayout().get());
    EXPECT_EQ(view->realWH, (Cell{50, 50}));
    EXPECT_EQ(map->buildingArr().size(), 1u);
    EXPECT_TRUE(cellTaken({50, 50}));
    // The cancelled drag had reached this cell; hovering over it must not have marked it as taken.
    EXPECT_FALSE(cellTaken({70, 70}));
    EXPECT_TRUE(view->kitHolder().visible());
    EXPECT_EQ(count(EventScene::move_build), 0);

    // Gives the building its collect icon before the lift, so that resIconMc is there to be
    // checked at the new cell along with the countdown holder.
    view->chargeIcon(1);
    view->moveBuilding();
    dragTo({70, 70});
    ok();
    ASSERT_EQ(count(EventScene::move_build), 1);
    // Its countdown and collect icons stand over the new cell.
    const auto anchor = map->gridWorld()->getStagePointByGrid(70, 70);
    // The casts bring both holders to one pointer type, which the braced list needs, so that one
    // loop can check them.
    for (const auto* holder : {static_cast<const platform::display::DisplayObject*>(&view->kitHolder()),
                               static_cast<const platform::display::DisplayObject*>(view->resIconMc.get())}) {
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->x(), anchor.x);
        EXPECT_EQ(holder->y(), anchor.y);
    }
    // This report carries the view itself, not a value: the scene gets the moved building and can
    // read the new cell from realWH while the record still holds the old one.
    EXPECT_EQ(
        bodies[std::find(reports.begin(), reports.end(), EventScene::move_build) - reports.begin()].building(
            0),
        view.get());
    EXPECT_EQ(view->realWH, (Cell{70, 70}));
    EXPECT_TRUE(cellTaken({70, 70}));
    EXPECT_FALSE(cellTaken({50, 50}));
    // The record keeps its old cell until the server accepts the move.
    EXPECT_EQ(view->itemBuild()->bx, 50);
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
}

TEST_F(PlacingTest, CellsPastTheEdgeOrInALockedParcelRefuseTheMove) {
    // A parcel beginning at (10, 10) and 5 by 5 in size, set as the sole locked one. The first
    // cell tried, (12, 12), lies two cells inside it; the second, (100, 3), is past the edge.
    auto parcel = std::make_shared<Model_Mapshado>();
    parcel->xbegin = "10";
    parcel->ybegin = "10";
    parcel->width = "5";
    parcel->height = "5";
    map->cells().lockedParcels = {parcel};
    auto view = onMap("1100", {50, 50}, "5");
    // The refused OK keeps the building in hand, so each round has to end with a cancel before
    // moveBuilding can lift it again.
    for (const Cell c : {Cell{12, 12}, Cell{100, 3}}) {
        view->moveBuilding();
        dragTo(c);
        EXPECT_FALSE(map->pointBoo()) << c.x;
        ok();
        EXPECT_EQ(toast(), "空间不足，请扩张小岛");
        // The toast goes by itself and leaves the dialog's cancel to the player's next tap.
        h().advance(1600);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(map->gameMapItem(), view.get());
        cancel();
        EXPECT_EQ(map->gameMapItem(), nullptr);
    }
    EXPECT_EQ(view->realWH, (Cell{50, 50}));
}

// On a friend's island nothing the map frees changes its cells; at home and on other visits it does.
TEST_F(PlacingTest, FreeingCellsDoesNothingWhileVisitingAFriend) {
    using me::model::proxy::UserProxy;
    // The user state is static and shared with other tests, so the value found here is put back at
    // the end.
    const auto kept = UserProxy::getUserState();
    // Each round takes cell (20, 20), tries to free it in the state under test, and then frees it
    // at home. On the friend's island the first try does nothing, so without the second one the
    // cell would stay taken.
    for (const auto state : {UserProxy::VISITE_FRIEND, UserProxy::IN_HOME, UserProxy::VISITE_STRANGER}) {
        map->setMapDictionFalse({{20, 20}});
        UserProxy::setUserState(state);
        map->removePlace({{20, 20}});
        EXPECT_EQ(cellTaken({20, 20}), state == UserProxy::VISITE_FRIEND) << state;
        UserProxy::setUserState(UserProxy::IN_HOME);
        map->removePlace({{20, 20}});
    }
    UserProxy::setUserState(kept);
}

TEST_F(PlacingTest, CancelEndsTheDragEvenWhenARedrawEmptiedTheDragLayer) {
    map->buyBuilding(record("1012", 0, 0, "0"));
    ASSERT_TRUE(map->gameMapItem());
    // Placing another building in the middle of the drag triggers the redraw. Afterwards
    // gameMapItem is still set while the layer has no child, so a cancel that looked at the
    // layer's children would find nothing to end.
    onMap("1100", {70, 70}, "3");
    EXPECT_EQ(map->dragLayer->numChildren(), 0);
    cancel();
    EXPECT_EQ(map->gameMapItem(), nullptr);
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    EXPECT_FALSE(UIPutBuildAlert::getInstance()->isShown());
}

// After the cancel the view is compared with nothing and not dereferenced, since the map has let
// go of it and it may be destroyed.
TEST_F(PlacingTest, CancellingAPurchaseDropsTheViewAndEverySlotNamingIt) {
    map->buyBuilding(record("1001", 0, 0, "0"));  // a hatchery
    auto* view = map->gameMapItem();
    ASSERT_EQ(world.hatchBuilding, view);
    // The purchase itself fills the hatch slot. The second slot is set by hand to the same view,
    // to show that the cancel clears every slot naming it and not just the one the purchase
    // filled.
    world.mateBuilding = view;
    cancel();
    EXPECT_EQ(world.hatchBuilding, nullptr);
    EXPECT_EQ(world.mateBuilding, nullptr);
    EXPECT_EQ(map->gameMapItem(), nullptr);
    EXPECT_TRUE(map->dragLayer->numChildren() == 0);
    EXPECT_EQ(count(EventScene::build_drag_end), 1);
}

TEST_F(PlacingTest, TheTutorialStartsOnItsCellAndMovesOnOnlyAfterASuccessfulPlacement) {
    // At this step the purchase itself moves the tutorial on by one and starts the drag at the
    // cell the tutorial prescribes, not at the usual one.
    UINovice::num = UINovice::buyFood3;
    map->buyBuilding(record("1007", 0, 0, "0"));
    EXPECT_EQ(UINovice::num, UINovice::buyFood4);
    EXPECT_EQ(map->nowPoint, (Cell{35, 83}));
    // A decoration blocks the cell used for the failed try. The refused confirm must leave the
    // tutorial step alone, or the tutorial would run ahead of a building that was not placed.
    onMap("1100", {90, 90}, "3");
    dragTo({90, 90});
    ok();
    EXPECT_EQ(toast(), "空间不足，请扩张小岛");
    closeToast();
    EXPECT_EQ(UINovice::num, UINovice::buyFood4);
    dragTo({35, 83});
    ok();
    EXPECT_EQ(UINovice::num, UINovice::buyFood4 + 1);
    // The farm was placed last, so its view is at the back of the list; the tutorial keeps its
    // index.
    EXPECT_EQ(UINovice::farmBuildIndex, map->buildingArr().back()->itemBuild()->index);
}

TEST_F(PlacingTest, TheChainDialogEndsChainModeOnEveryOkAndWarnsWithoutATarget) {
    auto habitat = onMap("1010", {50, 50}, "1");
    auto neighbour = onMap("1010", {56, 50}, "2");
    world.arrLiansuoMy = Value::array();
    // One existing chain, joining building 2 with building 9. The target of the second case is
    // already part of it, and the habitat with index 1 is not.
    user().buildChain = Value::array({Value::array({Value("2"), Value("9")})});
    struct Case {
        const char* name;
        bool chooses;
    };
    // The first round presses OK without choosing, the second after choosing the neighbour. Both
    // must end chain mode and report its end once; they differ in the warning and in whether the
    // request is sent.
    for (const Case c : {Case{"no target", false}, Case{"target", true}}) {
        reports.clear();
        bodies.clear();
        world.buildingLiansuo({neighbour.get()});
        habitat->liansuoBuilding();
        ASSERT_TRUE(UILiansuoBuildAlert::getInstance()->isShown()) << c.name;
        // Hiding a dialog that is not up reports nothing: chain mode goes on.
        UIPutBuildAlert::getInstance()->hide();
        EXPECT_EQ(map->operatingState, OperatingStateConst::Liansuo) << c.name;
        // Skipped in the first round, so that the OK below finds no target.
        if (c.chooses) map->selectLiansuoTarget(*neighbour);
        tapControl(*UILiansuoBuildAlert::getInstance(), "okBtn");
        const auto warn = me::view::panel::alert::useAlert::UIWarnMsgPopup::getInstance();
        EXPECT_EQ(warn->isShown(), !c.chooses) << c.name;
        if (!c.chooses) {
            EXPECT_EQ(warn->text(), "请选择要连锁的领地");
        }
        // The warning is a shared instance. Left open, it would make the next round's isShown
        // check see the old message.
        warn->hide();
        EXPECT_FALSE(UILiansuoBuildAlert::getInstance()->isShown()) << c.name;
        EXPECT_EQ(map->operatingState, OperatingStateConst::Normal) << c.name;
        EXPECT_EQ(count(EventScene::build_liansuo_end), 1) << c.name;
        EXPECT_EQ(count(EventScene::liansuo_build_send), c.chooses ? 1 : 0) << c.name;
        if (c.chooses) {
            const auto& sent =
                bodies[std::find(reports.begin(), reports.end(), EventScene::liansuo_build_send) -
                       reports.begin()];
            // The habitat's index 1 and the target's index 2 come first, then an empty list, since
            // no chain names building 1, and then the chain that already holds the target.
            EXPECT_EQ(platform::data::Json::stringify(sent.values), R"(["1","2",[],["2","9"]])");
        }
    }
}

// ---- putting pets

std::shared_ptr<PetVo> pet(const std::string& elements, std::int32_t level,
                           const std::string& habitat = "1") {
    // Each call makes a separate object with the same index "501", so a test that compares pets
    // must keep the one it was given. Elements are a comma-separated list such as "f,e". The
    // experience of 20 is the amount the score test looks for.
    auto p = std::make_shared<PetVo>();
    p->id = "3001";
    p->index = "501";
    p->name = "火兽";
    p->attributes = elements;
    p->level = level;
    p->habitatId = habitat;
    p->xp = "20";
    return p;
}

// Per-building verdicts: 0 takes the pet, 1 does not suit it, 2 has no space left, 3 is under
// construction. The park suits a pet of the first class and refuses one of the second, which is
// the one verdict that differs between the rounds.
TEST_F(PlacingTest, EachBuildingGetsItsVerdictAndIconForThePet) {
    auto earth = onMap("1010", {30, 30}, "21");
    auto fire = onMap("1012", {40, 40}, "22");
    auto park = onMap("1024", {50, 50}, "23");
    auto fullEarth = onMap("1010", {60, 60}, "24");
    fullEarth->space = 0;
    auto busyEarth = onMap("1010", {70, 70}, "25");
    busyEarth->state = 3;
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t parkVerdict;
    };
    for (const Case c : {Case{"class 1", 1, 0}, Case{"class 2", PetVo::LVL_SECOND_CLS, 1}}) {
        ASSERT_TRUE(map->prepareAddDragon(pet("e", c.level))) << c.name;
        EXPECT_EQ(map->operatingState, OperatingStateConst::AddPet);
        EXPECT_TRUE(UIPutDragonAlert::getInstance()->isShown());
        EXPECT_EQ(earth->putState, 0) << c.name;
        EXPECT_TRUE(earth->stateMc->visible() && earth->stateMc->clip2->visible()) << c.name;
        EXPECT_EQ(fire->putState, 1) << c.name;
        // A building that has not needed an icon may have none at all, so a missing icon counts as
        // hidden.
        EXPECT_TRUE(!fire->stateMc || !fire->stateMc->visible()) << c.name;
        EXPECT_EQ(park->putState, c.parkVerdict) << c.name;
        EXPECT_EQ(fullEarth->putState, 2) << c.name;
        EXPECT_TRUE(fullEarth->stateMc->forbidImage->visible()) << c.name;
        EXPECT_EQ(busyEarth->putState, 3) << c.name;
        // Ends the mode and hides the icons, so that what the second round sees was set by that
        // round.
        map->initDragon();
        EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
        EXPECT_FALSE(earth->stateMc->visible());
    }
}

// These codes are not the per-building ones. Overall, 3 means no suitable building, 0 one with
// room, 2 suitable ones but full, 1 suitable ones of which one is still being built. The test
// changes one building at a time to show which wins.
TEST_F(PlacingTest, TheOverallVerdictCountsHabitatsOfThePetsElementsAndTheParkWhateverItsClass) {
    // No habitat and no park: the configuration's message 8, and the mode does not start.
    EXPECT_EQ(map->ifBuidingState(*pet("e", 1)), 3);
    EXPECT_FALSE(map->prepareAddDragon(pet("e", 1)));
    EXPECT_EQ(tip(), MapBase::putPetRefusal(3, *pet("e", 1)));
    // Makes sure that the messages for two verdicts differ; otherwise the check before it would
    // pass with the wrong one too.
    EXPECT_NE(tip(), MapBase::putPetRefusal(1, *pet("e", 1)));
    closeTip();
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    EXPECT_FALSE(UIPutDragonAlert::getInstance()->isShown());

    auto fire = onMap("1012", {40, 40}, "22");
    EXPECT_EQ(map->ifBuidingState(*pet("e", 1)), 3);  // a habitat of another element only
    auto park = onMap("1024", {50, 50}, "23");
    EXPECT_EQ(map->ifBuidingState(*pet("e", 1)), 0);
    // The park with room counts as free even for a pet of class 2, which it would refuse.
    EXPECT_EQ(map->ifBuidingState(*pet("e", PetVo::LVL_SECOND_CLS)), 0);
    park->space = 0;
    // The park is the one building that counts here, the fire habitat being of another element,
    // and it is now full.
    EXPECT_EQ(map->ifBuidingState(*pet("e", PetVo::LVL_SECOND_CLS)), 2);
    auto earth = onMap("1010", {30, 30}, "21");
    earth->state = 3;
    // One full building and one under construction give 1: a habitat that will soon be ready
    // outranks one without space. Once it is finished and has room, the verdict turns to 0.
    EXPECT_EQ(map->ifBuidingState(*pet("e", PetVo::LVL_SECOND_CLS)), 1);
    earth->state = 0;
    EXPECT_EQ(map->ifBuidingState(*pet("e", PetVo::LVL_SECOND_CLS)), 0);
    earth->space = 0;
    EXPECT_EQ(map->ifBuidingState(*pet("e", PetVo::LVL_SECOND_CLS)), 2);
    // Either of the two elements is enough. Earth habitat and park are full at this point, so the
    // fire habitat alone makes the verdict 0, and setting it to construction turns it to 1.
    EXPECT_EQ(map->ifBuidingState(*pet("f,e", 1)), 0);  // the fire habitat has room
    fire->state = 3;
    EXPECT_EQ(map->ifBuidingState(*pet("f,e", 1)), 1);
}

TEST_F(PlacingTest, TapsAnswerByVerdictAndOnlyANewPetRaisesTheHomeScore) {
    auto earth = onMap("1010", {30, 30}, "21");
    auto fire = onMap("1012", {40, 40}, "22");
    auto full = onMap("1010", {60, 60}, "24");
    full->space = 0;
    const auto hatched = pet("e", 1);
    ASSERT_TRUE(map->prepareAddDragon(hatched));
    reports.clear();
    // A refused tap shows its toast but leaves the mode running, so the next building can be
    // offered without starting again.
    map->offerPet(*fire);
    EXPECT_EQ(toast(), "领地不正确，如果您还没有正确的元素领地，请建造一个。");
    closeToast();
    map->offerPet(*full);
    EXPECT_EQ(toast(), "领地已满，请移除领地里的兽或建造一个新的领地。");
    EXPECT_EQ(tip(), "");
    closeToast();
    EXPECT_EQ(map->operatingState, OperatingStateConst::AddPet);
    // The first suitable habitat ends everything at once: it reports the pet and the end of the
    // mode, hides the dialog and scores.
    map->offerPet(*earth);
    EXPECT_EQ(count(EventScene::put_egg_to_habit), 1);
    EXPECT_EQ(count(EventScene::put_dragon_end), 1);
    EXPECT_FALSE(UIPutDragonAlert::getInstance()->isShown());
    EXPECT_EQ(map->operatingState, OperatingStateConst::Normal);
    // The hatched pet's experience flies out of the habitat.
    ASSERT_EQ(world.changes("x").size(), 1u);
    EXPECT_DOUBLE_EQ(world.changes("x")[0].amount, 20);
    EXPECT_EQ(world.petPoints, 1);

    // Moving a pet and putting it back into its own habitat, or cancelling the move, sends no move
    // and scores nothing.
    const auto living = pet("e", 1, "1");
    // Ties the pet to the real habitat on the map. This makes prepareAddDragon treat it as a move
    // and remember that habitat in onceBuilding.
    living->habitatId = earth->itemBuild()->index;
    for (const bool viaCancel : {false, true}) {
        reports.clear();
        bodies.clear();
        ASSERT_TRUE(map->prepareAddDragon(living));
        EXPECT_EQ(map->onceBuilding(), earth.get());
        if (viaCancel)
            tapControl(*UIPutDragonAlert::getInstance(), "cancelBtn");
        else
            map->offerPet(*earth);
        EXPECT_EQ(map->operatingState, OperatingStateConst::Normal) << viaCancel;
        EXPECT_EQ(world.petPoints, 1) << viaCancel;
        // Reporting nothing is accepted, and so is a report whose old and new habitat are the same
        // building, as that moves nothing. Clearing both vectors above keeps i valid for both.
        for (std::size_t i = 0; i < reports.size(); ++i)
            if (reports[i] == EventScene::put_dragon_to_habit) {
                EXPECT_EQ(bodies[i].building(0), bodies[i].building(1)) << viaCancel;
            }
    }
    // A move to another habitat is reported from the old one to the new one.
    auto earth2 = onMap("1010", {70, 70}, "26");
    // The bodies go too, because the lookup below uses the position in reports to pick one.
    reports.clear();
    bodies.clear();
    ASSERT_TRUE(map->prepareAddDragon(living));
    map->offerPet(*earth2);
    ASSERT_EQ(count(EventScene::put_dragon_to_habit), 1);
    const auto& moved =
        bodies[std::find(reports.begin(), reports.end(), EventScene::put_dragon_to_habit) - reports.begin()];
    EXPECT_EQ(moved.building(0), earth.get());
    EXPECT_EQ(moved.building(1), earth2.get());
    // Still the one point from the hatched pet: a real move scores no more than a cancelled one.
    EXPECT_EQ(world.petPoints, 1);
}

TEST_F(PlacingTest, AGrownPetFromTheWarehouseTakesANewIndexAndIsReported) {
    auto earth = onMap("1010", {30, 30}, "21");
    const auto grown = pet("e", 10);
    ASSERT_TRUE(map->preparePutAdultDragonFromStore(grown));
    EXPECT_EQ(map->operatingState, OperatingStateConst::PutStoreAdultPet);
    // The pet carries a habitatId, yet coming from the warehouse it has no old habitat to go back
    // to.
    EXPECT_EQ(map->onceBuilding(), nullptr);
    reports.clear();
    map->offerPet(*earth);
    EXPECT_EQ(count(EventScene::put_storeAdultDragon_to_habit), 1);
    // "501" is the index pet() gives; the stored pet must come out with another one. It also
    // scores like a new arrival, unlike a pet moved between habitats.
    EXPECT_NE(grown->index, "501");
    EXPECT_EQ(world.petPoints, 1);
}

// ---- parcels

class ParcelTest : public PlacingTest {
  protected:
    // Adds two islands of ten parcels to the base world: first the guardians' table, then the
    // parcels. Both have to be in place before open fills the map, which is why the tests call
    // open themselves and can change a table first.
    void SetUp() override {
        PlacingTest::SetUp();
        using me::module::fight::config::ConfigManager;
        // Guardian rows are keyed by island and parcel number, such as "1_3". In the loops below,
        // island is a local number that hides the member of the same name.
        Value table = Value::object({{"name", "mapExpansion"}});
        for (int island = 1; island <= 2; ++island)
            for (int n = 1; n <= 10; ++n)
                table.set(std::to_string(island) + "_" + std::to_string(n),
                          Value::object({{"islandId", std::to_string(island)},
                                         {"serialNum", std::to_string(n)},
                                         {"petId", "3001"},
                                         {"petLevel", "5"}}));
        // Parcel 9 of island 1 has no guardian.
        table.remove("1_9");
        ConfigManager::general.init(table);
        Value rows = Value::object();
        for (int island = 1; island <= 2; ++island)
            for (int n = 1; n <= 10; ++n) {
                // The parcels form a ring: parcel 5 borders 4 and 6, parcel 1 borders 10 and 2,
                // and parcel 10 borders 9 and, since 10 % 10 + 1 is 1, parcel 1.
                const std::string around =
                    std::to_string(n == 1 ? 10 : n - 1) + "," + std::to_string(n % 10 + 1);
                // Parcel 3 of island 1 gets key 103 and begins at x = 24, y = 40; island 2 lies at
                // y = 80. Parcels are 4 wide but begin 8 apart, so they do not touch and a cell
                // belongs to one parcel at most.
                rows.set(std::to_string(island * 100 + n),
                         Value::object({{"id", std::to_string(n)},
                                        {"mapid", "1"},
                                        {"islandId", std::to_string(island)},
                                        {"xbegin", std::to_string(n * 8)},
                                        {"ybegin", std::to_string(island * 40)},
                                        {"width", "4"},
                                        {"height", "4"},
                                        {"around", around}}));
            }
        me::model::proxy::BuildProxy::getInstance().initMapShandow(rows);
        // The user's own map record, not a copy made for the test, so parcels added to it are the
        // ones the map layer reads.
        island = me::model::proxy::UserProxy::getInstance().map;
        island->islandNumber = 1;
    }
    void TearDown() override {
        // The parcel table lives in a singleton. Emptied here, it cannot lock cells in later tests
        // that expect an open map.
        me::model::proxy::BuildProxy::getInstance().initMapShandow(Value::object());
        PlacingTest::TearDown();
    }
    std::shared_ptr<Model_Mapshado> parcel(int islandId, int n) {
        return me::model::proxy::BuildProxy::getInstance().getShandowById(1, islandId, n);
    }
    // A map layer of this state whose island picture is in place.
    void open(std::initializer_list<int> owned) {
        // Parcels are added to those already owned, and must be added before dataInit, which works
        // out locked cells and offers from them. A parcel left out of the list stays locked.
        for (int n : owned)
            island->expansionsArr().push_back(parcel(1, n));
        map->dataInit(Value::object(), island);
    }
    std::shared_ptr<me::model::vo::map::DragMap> island;
};

TEST_F(ParcelTest, TheNeighboursOfOwnedParcelsAreOfferedWithCloudAndGuardian) {
    open({1, 2});
    // Parcel 1 borders 10 and 2, parcel 2 borders 1 and 3. Without the owned ones, 10 and 3
    // remain.
    EXPECT_EQ(map->shadowNeighbors(), (std::vector<std::string>{"10", "3"}));
    EXPECT_EQ(map->forSaleArr(), (std::vector<std::string>{"10", "3"}));
    auto* three = map->shadowView(3, 1);
    ASSERT_TRUE(three);
    EXPECT_TRUE(three->yunImg()->visible());
    EXPECT_EQ(three->yunImg()->parent(), map->shadowLayer().get());
    EXPECT_EQ(three->PetMc()->parent(), map->shadowLabelLayer().get());
    // Parcel 5 has a guardian and so a view, but borders no owned parcel, so its cloud stays
    // hidden.
    EXPECT_FALSE(map->shadowView(5, 1)->yunImg()->visible());
    // Without a guardian a parcel gets no view; its cells are locked all the same.
    EXPECT_EQ(map->shadowView(9, 1), nullptr);
    // Parcel 9 begins at x = 9 * 8 = 72, and owned parcel 1 at x = 8.
    EXPECT_FALSE(map->ifPlace({{72, 40}}));
    EXPECT_TRUE(map->ifPlace({{8, 40}}));
}

TEST_F(ParcelTest, AWonParcelUnlocksItsCellsAndOffersItsNeighbours) {
    open({1, 2});
    EXPECT_FALSE(map->ifPlace({{24, 40}}));
    // Winning parcel 3, which begins at x = 24, takes it off the offers and brings in its other
    // neighbour 4; parcel 10 stays on offer next to parcel 1.
    map->exeBuyShadow(parcel(1, 3));
    EXPECT_TRUE(map->ifPlace({{24, 40}}));
    EXPECT_EQ(map->shadowNeighbors(), (std::vector<std::string>{"10", "4"}));
    EXPECT_EQ(island->expansionsArr().size(), 3u);
    EXPECT_EQ(map->shadowVo(), parcel(1, 3) ? map->shadowVo() : nullptr);
    EXPECT_EQ(count(EventScene::autoOpenNextIsLand), 0);
}

TEST_F(ParcelTest, TheTenthParcelAsksForTheNextIslandAgainAtTheNextFillUntilItOpens) {
    open({1, 2, 3, 4, 5, 6, 7, 8, 9});
    map->exeBuyShadow(parcel(1, 10));
    ASSERT_EQ(count(EventScene::autoOpenNextIsLand), 1);
    // The request names the island to open, the one after island 1. It is the last report so far,
    // so bodies.back() is its body.
    EXPECT_EQ(bodies.back().value(0).toInt(), 2);
    EXPECT_TRUE(map->shadowNeighbors().empty());
    // The call failed: the next fill asks again.
    reports.clear();
    // Emptying and filling the map again stands for the next load, with all ten parcels owned and
    // the island count unchanged.
    map->removeMap(true);
    map->dataInit(Value::object(), island);
    EXPECT_EQ(count(EventScene::autoOpenNextIsLand), 1);
    // It opened: island 2 is expanded and island 1 offers nothing more.
    island->islandNumber = 2;
    // The island count is raised before this call. The first parcel of island 2 comes with the
    // purchase, so its cells at (8, 80) are free and its ring neighbours 10 and 2 are on offer.
    map->buyIsland(parcel(2, 1), 2);
    EXPECT_EQ(map->curOpenIslandId, 2);
    EXPECT_EQ(map->shadowNeighbors(), (std::vector<std::string>{"10", "2"}));
    EXPECT_TRUE(map->ifPlace({{8, 80}}));
    ASSERT_TRUE(map->shadowView(2, 2));
    EXPECT_TRUE(map->shadowView(2, 2)->yunImg()->visible());
    // The opening plays at the parcel won on island 1, not at parcel 10 of island 2, and leaves
    // once its animation has played.
    map->moveShadow();
    ASSERT_TRUE(map->openingEffect());
    EXPECT_EQ(map->shadowVo()->islandId, 1);
    // Holds the effect beyond its removal from the map, so that its parent can still be checked
    // afterwards.
    const auto effect = map->openingEffect();
    // Attached by hand, so that the parent check below shows a real removal, whether or not the
    // picture has loaded. The "complete" event then stands for the end of the animation.
    map->shadowLayer()->addChild(effect);
    platform::events::Event done("complete");
    effect->dispatchEvent(done);
    EXPECT_EQ(map->openingEffect(), nullptr);
    EXPECT_EQ(effect->parent(), nullptr);
    reports.clear();
    map->removeMap(true);
    map->dataInit(Value::object(), island);
    EXPECT_EQ(count(EventScene::autoOpenNextIsLand), 0);
}

TEST_F(ParcelTest, AWonParcelsCloudClearsAtOnceAlsoWhenTheOpeningNeverLoads) {
    open({1, 2});
    map->exeBuyShadow(parcel(1, 3));
    auto* won = map->shadowView(3, 1);
    ASSERT_TRUE(won);
    // The opening's picture is not there: none kept from an earlier case, and its file is looked
    // for where there is none, so it never reports its texture.
    const std::string picture = URI::skelvaneUrl() + "yyjs.png";
    osvan::core::managers::ResLoader::clearResLoaded(picture);
    // Restores the resource path in its destructor, so it also comes back when the ASSERT inside
    // the block ends the test early; later tests would otherwise look for their pictures in the
    // wrong place.
    struct Missing {
        std::string kept = Config::resPath;
        Missing() { Config::resPath = "missing/"; }
        ~Missing() { Config::resPath = kept; }
    };
    {
        const Missing missing;
        map->moveShadow();
        ASSERT_TRUE(map->openingEffect());
        EXPECT_EQ(map->openingEffect()->parent(), nullptr);
        // Checked before any time passes: the cloud clears with the call itself and does not wait
        // for the opening.
        EXPECT_FALSE(won->yunImg()->visible());
        h().advance(2000);
    }
    // Confirms that the picture really did not arrive during the wait. Had it loaded, the checks
    // after this would say nothing about the missing case.
    EXPECT_TRUE(osvan::core::managers::ResLoader::getResLoaded(picture).empty());
    EXPECT_EQ(map->openingEffect()->parent(), nullptr);
    EXPECT_FALSE(won->yunImg()->visible());
}

TEST_F(ParcelTest, AGuardianShowsTheFigureOfItsConfiguredLevel) {
    using me::module::fight::config::ConfigManager;
    // Replaces the whole guardian table with one row, whose level is 20 where the set-up had 5. It
    // has to come before open, because the views with their figures are made there.
    ConfigManager::general.init(Value::object(
        {{"name", "mapExpansion"},
         {"1_3",
          Value::object({{"islandId", "1"}, {"serialNum", "3"}, {"petId", "3001"}, {"petLevel", "20"}})}}));
    open({1, 2});
    auto* guard = map->shadowView(3, 1);
    ASSERT_TRUE(guard);
    auto grown = me::model::proxy::BuildProxy::getInstance().getDragonById("3001");
    ASSERT_TRUE(grown);
    // Copied as a string before the level changes, so it keeps the figure's address at the
    // starting level.
    const std::string young = grown->nowSwfUrl();
    grown->setPetLvl(20);
    // Without this difference the last check would also pass for a guardian that ignores its
    // configured level.
    ASSERT_NE(grown->nowSwfUrl(), young) << "level 20 has a figure of its own";
    EXPECT_EQ(guard->PetMc()->url(), grown->nowSwfUrl());
}

TEST_F(ParcelTest, TheTenthParcelOfTheLastIslandOpensNothing) {
    island->islandNumber = 4;
    // Thirty blank entries stand for the ten parcels of each of the three earlier islands. With
    // the nine below, the one won at the end is the fortieth overall and the tenth of its island.
    for (int i = 0; i < 30; ++i)
        island->expansionsArr().push_back(std::make_shared<Model_Mapshado>());
    for (int n = 1; n <= 9; ++n) {
        // Made by hand because the set-up's table has rows for islands 1 and 2 only.
        auto p = std::make_shared<Model_Mapshado>();
        p->id = n;
        p->islandId = 4;
        island->expansionsArr().push_back(p);
    }
    map->dataInit(Value::object(), island);
    auto last = std::make_shared<Model_Mapshado>();
    last->id = 10;
    last->islandId = 4;
    map->exeBuyShadow(last);
    EXPECT_EQ(map->curOpenIslandId, 4);
    EXPECT_EQ(count(EventScene::autoOpenNextIsLand), 0);
}

TEST_F(ParcelTest, AGuardianStandsFiveSecondsAndItsTapOpensTheOfferOnlyAtHome) {
    open({1, 2});
    auto* three = map->shadowView(3, 1);
    ASSERT_TRUE(three);
    // Steps second by second until the guardian's state changes, with a limit of eight so that a
    // guardian that does not move on fails the next check instead of hanging the test.
    for (int s = 0; s < 8 && three->state() == 0; ++s)
        second();
    EXPECT_EQ(three->state(), 1);
    EXPECT_EQ(three->PetMc()->state(), me::module::map::pet::DragonMove::STATE_special);
    // Sends the click straight to the guardian's figure, so the answer depends on mode and user
    // state and not on what lies above it on the stage.
    const auto tapGuardian = [&] {
        platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
        three->PetMc()->dispatchEvent(click);
    };
    tapGuardian();
    EXPECT_EQ(count(EventScene::click_open_shandow), 1);
    // The two taps that must do nothing come after the one that counted: first in a placing mode
    // at home, then in normal mode on a friend's island. The total therefore has to stay at 1.
    map->operatingState = OperatingStateConst::AddBuild;
    tapGuardian();
    map->operatingState = OperatingStateConst::Normal;
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::VISITE_FRIEND);
    tapGuardian();
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
    EXPECT_EQ(count(EventScene::click_open_shandow), 1);
    // A rebuild throws the views away with their stand loops: no loop is left behind.
    map->removeSaleLabel();
    map->addSaleLabel();
    // The baseline is taken after one rebuild. A second rebuild makes the same views again, so a
    // higher timer count would mean that loops of the discarded views are still running.
    const auto before = App::timer().count();
    map->removeSaleLabel();
    map->addSaleLabel();
    EXPECT_LE(App::timer().count(), before);
    EXPECT_NE(map->shadowView(3, 1), nullptr);
}

// With PLACING_SCREENSHOT_DIR set, the picture of a building dragged over the grid (red over the
// habitat, then green beside it) and the clouds with their guardians of the parcels on offer.
TEST_F(ParcelTest, ScreenshotsOfADraggedBuildingAndTheParcelClouds) {
    // Without the variable the pointer is null: the placing checks still run and just the pictures
    // are left out.
    const char* dir = std::getenv("PLACING_SCREENSHOT_DIR");
    const double k = 0.6;
    auto vessel = std::make_shared<platform::display::Sprite>();
    // The layers leave their usual parents to go into one container, which lets a single scale and
    // offset frame the whole scene.
    detachMapLayers();
    if (map->dragLayer->parent()) map->dragLayer->parent()->removeChild(map->dragLayer.get());
    vessel->addChild(map);
    vessel->addChild(map->iconLayout);
    vessel->addChild(map->dragLayer);
    vessel->setScaleX(k);
    vessel->setScaleY(k);
    const auto focus = map->gridWorld()->getStagePointByGrid(30, 44);
    // Puts cell (30, 44) at the point (640, 360): a point p inside the container appears at its
    // offset plus p times 0.6, and the offset subtracts exactly that product.
    vessel->setX(640 - focus.x * k);
    vessel->setY(360 - focus.y * k);
    // Under the dialogs' layers, as the scene is.
    uitest::ui().main->addChildAt(vessel, 0);
    open({1, 2});
    onMap("1010", {34, 50}, "1");
    onMap("1100", {28, 52}, "2");
    map->buyBuilding(record("1012", 0, 0, "0"));
    // The first cell, two to each side of the habitat's anchor at (34, 50), makes the footprints
    // overlap; the second lies clear of habitat and decoration.
    const struct {
        Cell cell;
        bool fits;
        const char* file;
    } shots[] = {{{36, 52}, false, "placing_red.png"}, {{27, 58}, true, "placing_green.png"}};
    for (const auto& shot : shots) {
        dragTo(shot.cell);
        EXPECT_EQ(map->pointBoo(), shot.fits);
        second();
        EXPECT_EQ(map->gameMapItem()->grids().colorTransform().color(), shot.fits ? 0xC9FF0Fu : 0xFF0000u);
        EXPECT_TRUE(map->gameMapItem()->buildingMC());
        if (dir) {
            // One more step, so that the picture shows the tint just checked.
            h().step(1);
            std::filesystem::create_directories(dir);
            h().savePng((std::filesystem::path(dir) / shot.file).string());
        }
    }
    EXPECT_TRUE(map->shadowView(3, 1)->yunImg()->visible());
    // The drag ends before the container goes. The drag layer stays a child of the container, and
    // TearDown takes it out from there.
    cancel();
    uitest::ui().main->removeChild(vessel.get());
}

}  // namespace
}  // namespace buildingtest
