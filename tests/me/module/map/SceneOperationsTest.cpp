// The island scene's operations on the UI harness (1280 x 720, panel scale 1.5): zoom from the
// island picture's size, wheel steps, pan limits, the two-finger gesture, and taps through the
// stage by operating state, tutorial gate and switch-on state, down to the building menu's command.

#include <cmath>
#include <string>
#include <vector>

#include "BuildingWorld.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "me/TriggerGuideRows.h"
#include "me/constant/GroupTypeConst.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/scene/SceneCommand.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/EventScene.h"
#include "me/view/scene/map/BackgroundItem.h"
#include "me/view/scene/map/OperatingStateConst.h"
#include "me/view/ui/MapState/BuildSelectBoxUI.h"
#include "me/view/ui/MapState/gainChargeIconUI.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Application.h"
#include "touch/OSMultiTouch.h"

namespace buildingtest {
namespace {

using me::model::vo::map::DragMap;
using me::view::panel::novice::UINovice;
using me::view::scene::SceneBase;
using me::view::scene::map::OperatingStateConst;
using platform::data::Value;
using platform::display::Point;

constexpr double kNear = 1e-6;

// The island picture of the tests: 1600 x 960 at (640, 128), so that on the 1280 x 720 screen
// (S = 1.5) scale(k) = 0.5 k, the screen centre is (426.67, 240) in scene units, and at s = 1 the
// container is held within X [-1813.33, -213.33], Y [-848, 112].
constexpr const char* kIsle = "opsisle_01";

class SceneOperationsTest : public BuildingWorld {
  protected:
    void SetUp() override {
        BuildingWorld::SetUp();
        testsupport::fillTriggerGuideRows();
        ASSERT_EQ(h().stage().fullScreenWidth(), 1280);
        ASSERT_EQ(h().stage().fullScreenHeight(), 720);
        osvan::core::managers::ResLoader::setResLoaded(URI::islandUrl() + kIsle + ".png",
                                                       platform::display::BitmapData::create(1600, 960));
        osvan::core::managers::ResLoader::setResLoaded(URI::islandUrl() + "mapbg.png",
                                                       platform::display::BitmapData::create(8, 8));
        savedDpi = osvan::core::utils::Context::DPI;
        osvan::core::utils::Context::DPI = 260;
        UINovice::num = 0;
        island = std::make_shared<DragMap>();
        world = std::make_shared<SceneBase>();
        world->setScaleX(1.5);
        world->setScaleY(1.5);
        world->sceneCallback = [this](const std::string& name, const me::view::scene::SceneBody&) {
            reports.push_back(name);
        };
        world->initComponent();
        world->registListeners();
        uitest::ui().main->addChild(world);
    }
    void TearDown() override {
        platform::runtime::Multitouch::setSupportsTouchEvents(true);
        user().completed_tutorial = 0;
        UINovice::num = 0;
        osvan::core::utils::Context::DPI = savedDpi;
        world->clearMap(true);
        world->distroyListeners();
        if (world->parent()) world->parent()->removeChild(world.get());
        me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::IN_HOME);
        BuildingWorld::TearDown();
    }

    using Fields = std::vector<std::pair<std::string, std::string>>;
    static Value row(const Fields& extra = {}) {
        Value r = Value::object();
        r.set("bgid", Value(kIsle));
        r.set("bgx", Value("640"));
        r.set("bgy", Value("128"));
        for (const auto& [key, value] : extra)
            r.set(key, Value(value));
        return Value::array({r});
    }
    void fill(const Value& rows = row()) {
        world->fillPanel(rows, island);
        h().step();
    }
    void at(double s, double x, double y) {
        world->mapVessel->setScaleX(s);
        world->mapVessel->setScaleY(s);
        world->mapVessel->setX(x);
        world->mapVessel->setY(y);
    }
    Point pos() const { return {world->mapVessel->x(), world->mapVessel->y()}; }
    double scale() const { return world->getMapScale(); }

    // A building drawn on the own island, the view centred on the screen at scale 1.
    GameMapItem* draw(const std::string& id, std::int32_t x, std::int32_t y, const std::string& index) {
        auto r = record(id, x, y, index);
        island->addBuild(r);
        auto view = world->curMap->mapBuilding(r);
        world->curMap->sortList();
        return view.get();
    }
    // The stage point at the centre of a cell.
    Point cellOnStage(std::int32_t x, std::int32_t y) const {
        const auto b = world->curMap->gridWorld()->getStagePointByGrid(x, y);
        return world->curMap->localToGlobal({b.x, b.y - 16});
    }
    void tapCell(std::int32_t x, std::int32_t y) {
        const Point p = cellOnStage(x, y);
        h().tap(p.x, p.y);
    }

    std::shared_ptr<DragMap> island;
    std::shared_ptr<SceneBase> world;
    std::vector<std::string> reports;
    double savedDpi = 0;
};

TEST_F(SceneOperationsTest, ZoomLimitsComeFromTheIslandPictureAndTheRowsFactors) {
    struct Case {
        const char* name;
        Fields extra;
        double start, smallest, largest;
    };
    const Case cases[] = {
        {"missing factors take 8 and 16", {}, 4, 1, 8},
        {"the row's factors", {{"scaleInitMapVes", "3"}, {"scaleMaxMapVes", "10"}}, 1.5, 1, 5},
        {"unreadable factors take the defaults",
         {{"scaleInitMapVes", "abc"}, {"scaleMaxMapVes", ""}},
         4,
         1,
         8},
        {"the row's picture scale doubles the picture", {{"scale", "2"}}, 2, 0.5, 4},
        {"a picture scale of no number draws it unscaled", {{"scale", "x"}}, 4, 1, 8},
    };
    for (const auto& c : cases) {
        fill(row(c.extra));
        EXPECT_NEAR(world->mapVesInitScale, c.start, kNear) << c.name;
        EXPECT_NEAR(scale(), c.start, kNear) << c.name;
        EXPECT_NEAR(world->mapVesMinScale(), c.smallest, kNear) << c.name;
        EXPECT_NEAR(world->mapVesMaxScale(), c.largest, kNear) << c.name;
        EXPECT_EQ(pos().x, -230) << c.name;
        EXPECT_EQ(pos().y, -420) << c.name;
        EXPECT_NEAR(world->curMap->mapVesInitScale, c.start, kNear) << c.name;
    }
}

TEST_F(SceneOperationsTest, AnIslandPictureOfNoSizeFallsBackToTheGridsExtent) {
    // A picture that never loads (empty holder) and a row without a picture id: the 100 x 100
    // grid of 64 x 32 spans 6400 x 3200, so scale(k) = 0.2 k / 1.5.
    Value noPicture = Value::object();
    noPicture.set("bgid", Value("opsisle_missing_01"));
    for (const Value& rows : {Value::array({noPicture}), Value::array()}) {
        world->fillPanel(rows, island);
        h().advance(12000);
        ASSERT_TRUE(world->curMap->islandInPlace()) << platform::data::Json::stringify(rows);
        EXPECT_NEAR(world->mapVesInitScale, 8 * 0.2 / 1.5, kNear);
        EXPECT_NEAR(world->mapVesMinScale(), 2 * 0.2 / 1.5, kNear);
        EXPECT_NEAR(world->mapVesMaxScale(), 16 * 0.2 / 1.5, kNear);
        world->setChangeScale(2);
        EXPECT_TRUE(std::isfinite(pos().x) && std::isfinite(pos().y));
    }
}

TEST_F(SceneOperationsTest, WheelStepsKeepTheCentreAndStopAtTheLimits) {
    fill();
    struct Case {
        const char* name;
        double s, x, y;
        std::vector<int> steps;
        double endScale, endX, endY;
    };
    const double cx = 1280 / 3.0;
    const Case cases[] = {
        // The centre shows map point (1426.67, 740) before and after.
        {"one step in", 1, -1000, -500, {2}, 1.08, cx - (cx + 1000) * 1.08, 240 - 740 * 1.08},
        {"in just below the largest ends on it",
         7.99,
         -8000,
         -4000,
         {2},
         8,
         cx - (cx + 8000) / 7.99 * 8,
         240 - 4240 / 7.99 * 8},
        {"in at the largest changes nothing", 8, -8000, -4000, {2, 2}, 8, -8000, -4000},
        {"out below the smallest ends on it",
         1.05,
         -1000,
         -500,
         {1},
         1,
         cx - (cx + 1000) / 1.05,
         240 - 740 / 1.05},
        // Out near the island's edge: the new position is held within the limits at s = 1.
        {"out is clamped to the picture", 1.05, -220, 100, {1}, 1, -213.333333, 240 - 140 / 1.05},
    };
    for (const auto& c : cases) {
        at(c.s, c.x, c.y);
        for (int step : c.steps)
            world->setChangeScale(step);
        EXPECT_NEAR(scale(), c.endScale, kNear) << c.name;
        EXPECT_NEAR(world->mapVessel->scaleY(), c.endScale, kNear) << c.name;
        EXPECT_NEAR(pos().x, c.endX, 1e-4) << c.name;
        EXPECT_NEAR(pos().y, c.endY, 1e-4) << c.name;
    }
}

TEST_F(SceneOperationsTest, WheelNotchesReachTheSceneThroughTheMainClassOnlyOutsideTheTutorial) {
    fill();
    platform::mvc::Facade facade;
    ASSERT_TRUE(facade.registerMediator(std::make_shared<me::view::mediator::scene::SceneMediator>(world)));
    at(2, -2000, -1000);
    ZumbraClientMobile::wheelMouse(3);
    EXPECT_NEAR(scale(), 2.08, kNear);
    ZumbraClientMobile::wheelMouse(-3);
    EXPECT_NEAR(scale(), 2, kNear);
    UINovice::num = UINovice::feedPet1;
    ZumbraClientMobile::wheelMouse(3);
    EXPECT_NEAR(scale(), 2, kNear);
    UINovice::num = 0;
    // A notch over the map is not a gesture zoom as well.
    const Point p = world->curMap->localToGlobal({1400, 600});
    h().app().input().mouseWheel(p.x, p.y, 3);
    h().step();
    EXPECT_NEAR(scale(), 2, kNear);
    ZumbraClientMobile::zoomStep = nullptr;
}

TEST_F(SceneOperationsTest, PansAreHeldSoThatTheScreenCentreStaysOnThePicture) {
    fill();
    struct Case {
        const char* name;
        double x, y, endX, endY;
    };
    const Case cases[] = {
        {"inside", -1000, -500, -1000, -500},
        {"past the right edge", -5000, -500, -1813.333333, -500},
        {"past the left edge", 400, -500, -213.333333, -500},
        {"past the top", -1000, 500, -1000, 112},
        {"past the bottom", -1000, -2000, -1000, -848},
        {"past a corner", 5000, 5000, -213.333333, 112},
    };
    for (const auto& c : cases) {
        at(1, c.x, c.y);
        world->checkMapVesBound();
        EXPECT_NEAR(pos().x, c.endX, 1e-4) << c.name;
        EXPECT_NEAR(pos().y, c.endY, 1e-4) << c.name;
    }
    // At scale 2 the limits follow: X in [426.67 - 2240 * 2, 426.67 - 640 * 2].
    at(2, 0, 0);
    world->checkMapVesBound();
    EXPECT_NEAR(pos().x, 1280 / 3.0 - 1280, 1e-4);
    EXPECT_NEAR(pos().y, 240 - 256, 1e-4);
}

// An island drawn as a diamond on a transparent picture: its empty corners would show only sea, so
// the centre is held on the island, by a set position and by fast flicks of a finger alike.
TEST_F(SceneOperationsTest, ADiamondIslandStaysUnderTheScreenCentreInThePicturesEmptyCorners) {
    auto picture = platform::display::BitmapData::create(1600, 960, true, 0);
    auto& px = picture->mutablePixels();
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1600; ++x)
            if (std::abs(x + 0.5 - 800) / 800 + std::abs(y + 0.5 - 480) / 480 <= 1)
                px[std::size_t(y) * 1600 + x] = 0xFF3C9A3C;
    osvan::core::managers::ResLoader::setResLoaded(URI::islandUrl() + "opsdiamond.png", picture);
    fill(row({{"bgid", "opsdiamond"}}));
    const double cx = 1280 / 3.0, cy = 240;
    const auto centre = [&] { return Point{(cx - pos().x) / scale(), (cy - pos().y) / scale()}; };
    const auto onCoast = [&](const char* what) {
        const Point c = centre();
        EXPECT_TRUE(world->curMap->islandDrawnAt(c)) << what << " " << c.x << "," << c.y;
        // Held at the coast, not further in than it must.
        const Point out{c.x + (c.x - 1440) * 0.02, c.y + (c.y - 608) * 0.02};
        EXPECT_FALSE(world->curMap->islandDrawnAt(out)) << what;
    };
    struct Case {
        const char* name;
        double s, x, y;
    } cases[] = {{"top left at 1", 1, 5000, 5000},
                 {"bottom right at 1", 1, -5000, -5000},
                 {"top right at 4", 4, -50000, 5000},
                 {"bottom left at 8", 8, 5000, -50000}};
    for (const auto& c : cases) {
        at(c.s, c.x, c.y);
        world->checkMapVesBound();
        onCoast(c.name);
    }
    // Four fast flicks toward the upper left, then one back: still on the island.
    at(2, -2000, -800);
    for (int i = 0; i < 4; ++i)
        h().drag(300, 200, 900, 560, 1);
    onCoast("after the flicks");
    h().drag(900, 560, 300, 200, 2);
    EXPECT_TRUE(world->curMap->islandDrawnAt(centre()));
    // A point inside the island is left where it is.
    at(1, cx - 1440, cy - 608);
    world->checkMapVesBound();
    EXPECT_NEAR(pos().x, cx - 1440, 1e-9);
    EXPECT_NEAR(pos().y, cy - 608, 1e-9);
}

TEST_F(SceneOperationsTest, TheGestureDragsAndPinchesWithinTheLimits) {
    fill();
    ASSERT_TRUE(touch::OSMultiTouch::getInstance().getGestures(world->mapVessel.get()));
    // One finger: the container follows by the stage distance over the panel scale.
    at(1, -1000, -500);
    const Point from = world->curMap->localToGlobal({1400, 700});
    h().drag(from.x, from.y, from.x - 150, from.y - 75);
    EXPECT_NEAR(pos().x, -1100, 1e-4);
    EXPECT_NEAR(pos().y, -550, 1e-4);
    // Far past the island's edge it stops where the screen centre reaches the picture's edge.
    at(1, -400, 0);
    const Point near = world->curMap->localToGlobal({1000, 300});
    h().drag(near.x, near.y, near.x + 600, near.y + 400, 10);
    EXPECT_NEAR(pos().x, -213.333333, 1e-4);
    EXPECT_NEAR(pos().y, 112, 1e-4);

    // Two fingers spreading to three times their distance stop at the largest scale.
    at(4, -5000, -2500);
    const Point c = world->curMap->localToGlobal({1350, 685});
    h().touchBegin(1, c.x - 50, c.y);
    h().touchBegin(2, c.x + 50, c.y);
    h().step();
    for (int i = 1; i <= 4; ++i) {
        h().touchMove(1, c.x - 50 - 25 * i, c.y);
        h().touchMove(2, c.x + 50 + 25 * i, c.y);
        h().step();
    }
    h().touchEnd(1, c.x - 150, c.y);
    h().touchEnd(2, c.x + 150, c.y);
    h().step();
    EXPECT_NEAR(scale(), 8, kNear);
    const double cx = 1280 / 3.0;
    EXPECT_GE(pos().x, cx - 2240 * 8 - 1e-6);
    EXPECT_LE(pos().x, cx - 640 * 8 + 1e-6);
    EXPECT_GE(pos().y, 240 - 1088 * 8 - 1e-6);
    EXPECT_LE(pos().y, 240 - 128 * 8 + 1e-6);
}

TEST_F(SceneOperationsTest, TheTutorialKeepsTheGestureOff) {
    UINovice::num = UINovice::buyPet1;
    fill();
    EXPECT_FALSE(touch::OSMultiTouch::getInstance().getGestures(world->mapVessel.get()));
    UINovice::num = 0;
    world->enableGesture();
    EXPECT_TRUE(touch::OSMultiTouch::getInstance().getGestures(world->mapVessel.get()));
}

TEST_F(SceneOperationsTest, WithoutTouchTheMousePansWithinTheLimitsOutsideTheTutorial) {
    world->distroyListeners();
    platform::runtime::Multitouch::setSupportsTouchEvents(false);
    world->initComponent();
    world->registListeners();
    fill();
    EXPECT_FALSE(touch::OSMultiTouch::getInstance().getGestures(world->mapVessel.get()));
    auto& in = h().app().input();
    const auto press = [&](double dx, double dy) {
        const Point p = world->curMap->localToGlobal({1400, 700});
        in.mouseDown(p.x, p.y);
        in.mouseMove(p.x + dx / 2, p.y + dy / 2);
        in.mouseMove(p.x + dx, p.y + dy);
        in.mouseUp(p.x + dx, p.y + dy);
        h().step();
    };
    struct Case {
        std::int32_t tutorialStage;
        double dx, dy, endX, endY;
    };
    const Case cases[] = {
        {0, -150, -75, -1100, -550},        // stage units over the panel scale
        {0, 3000, 3000, -213.333333, 112},  // held at the picture's edge
        {2, -150, -75, -1000, -500},        // refused while the tutorial runs
    };
    for (const auto& c : cases) {
        user().completed_tutorial = c.tutorialStage;
        at(1, -1000, -500);
        press(c.dx, c.dy);
        EXPECT_NEAR(pos().x, c.endX, 1e-4) << c.dx;
        EXPECT_NEAR(pos().y, c.endY, 1e-4) << c.dx;
        EXPECT_TRUE(world->petsRunning());
    }
    user().completed_tutorial = 0;
    platform::runtime::Multitouch::setSupportsTouchEvents(true);
}

// A desktop mouse: a quick drag that starts on a building pans and selects nothing; a click selects.
TEST_F(SceneOperationsTest, WithoutTouchAMouseDragOverABuildingPansInsteadOfTappingIt) {
    world->distroyListeners();
    platform::runtime::Multitouch::setSupportsTouchEvents(false);
    world->initComponent();
    world->registListeners();
    fill();
    auto* habitat = draw("1010", 5, 50, "51");
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
    auto& in = h().app().input();
    struct Case {
        double dx;
        bool tapped;
    } cases[] = {{0, true}, {120, false}, {-60, false}};
    for (const auto& c : cases) {
        world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
        const double x0 = pos().x;
        const Point p = cellOnStage(5, 50);
        reports.clear();
        in.mouseDown(p.x, p.y);
        in.mouseMove(p.x + c.dx, p.y);
        in.mouseUp(p.x + c.dx, p.y);
        h().step();
        EXPECT_EQ(!reports.empty(), c.tapped) << c.dx;
        EXPECT_NEAR(pos().x, x0 + c.dx / 1.5, 1e-6) << "stage units over the panel scale";
        world->curMap->ClearBuildSelectState();
    }
    platform::runtime::Multitouch::setSupportsTouchEvents(true);
}

TEST_F(SceneOperationsTest, TheDraggedBuildingFollowsThePointerCellByCellAndStaysOnScreen) {
    fill();
    at(1, -1000, -500);
    world->setnowState(OperatingStateConst::AddBuild);
    auto piece = std::make_shared<platform::display::Sprite>();
    piece->graphics().beginFill(0xff0000);
    piece->graphics().drawRect(-20, -20, 40, 40);
    piece->graphics().endFill();
    world->dragSprite->addChild(piece);
    const auto& grid = *world->curMap->gridWorld();
    const auto start = grid.getStagePointByGrid(5, 50);
    world->dragSprite->setX(start.x);
    world->dragSprite->setY(start.y);
    // Into the cell two along x: the layer lands on that cell's point and the map does not pan.
    const Point from = world->dragSprite->localToGlobal({0, -16});
    const Point by = world->mapVessel->localToGlobal({start.x + 64, start.y + 16});
    const Point origin = world->mapVessel->localToGlobal({start.x, start.y});
    h().drag(from.x, from.y, from.x + by.x - origin.x, from.y + by.y - origin.y);
    const auto two = grid.getStagePointByGrid(7, 50);
    EXPECT_NEAR(world->dragSprite->x(), two.x, kNear);
    EXPECT_NEAR(world->dragSprite->y(), two.y, kNear);
    EXPECT_EQ(pos().x, -1000);
    EXPECT_EQ(pos().y, -500);
    // A cell whose point lies off the screen leaves it where it was.
    world->updateDragSpritePosition({two.x + 5000, two.y});
    EXPECT_NEAR(world->dragSprite->x(), two.x, kNear);
    world->setnowState(OperatingStateConst::Normal);
}

TEST_F(SceneOperationsTest, IconsAreRescaledOnlyWhenTheScaleChanged) {
    fill();
    auto* farm = draw("1007", 5, 50, "21");
    farm->state = 6;
    farm->chargeIcon(GameMapItem::IconFood);
    at(2, -2000, -1000);
    world->setChangeScale(1);
    ASSERT_NEAR(farm->chargeIconView()->scaleX(), 4 / 1.92, kNear);
    farm->chargeIconView()->setScaleX(0.25);
    at(8, -8000, -4000);
    world->updateWhenMapChanged();
    farm->chargeIconView()->setScaleX(0.25);
    world->setChangeScale(2);  // already at the largest: no change, no rescale
    EXPECT_EQ(farm->chargeIconView()->scaleX(), 0.25);
    world->setChangeScale(1);
    EXPECT_NEAR(farm->chargeIconView()->scaleX(), 4 / 7.92, kNear);
}

TEST_F(SceneOperationsTest, ATapIsAReleaseAfterTheContainerMovedAtMostTwelveTimesTheDpiScale) {
    fill();
    auto* habitat = draw("1010", 5, 50, "31");
    struct Case {
        double dpi;
        std::vector<double> moves;  // container x offsets while the finger is down
        bool tap;
    };
    const Case cases[] = {
        {260, {}, true},     {260, {12}, true},  {260, {13}, false},
        {390, {18}, true},   {390, {19}, false}, {260, {13, 0}, true},  // back where it began
        {260, {-13}, false},
    };
    for (const auto& c : cases) {
        osvan::core::utils::Context::DPI = c.dpi;
        world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
        world->mapVessel->setScaleX(1);
        world->mapVessel->setScaleY(1);
        world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
        const double x0 = world->mapVessel->x();
        const Point p = cellOnStage(5, 50);
        reports.clear();
        h().touchBegin(0, p.x, p.y);
        for (double m : c.moves)
            world->mapVessel->setX(x0 + m);
        h().touchEnd(0, p.x, p.y);
        h().step();
        const bool tapped = !reports.empty();
        EXPECT_EQ(tapped, c.tap) << "dpi " << c.dpi << " moves " << c.moves.size();
        world->curMap->ClearBuildSelectState();
    }
}

TEST_F(SceneOperationsTest, TapsActByTheOperatingState) {
    fill();
    auto* habitat = draw("1010", 5, 50, "41");
    auto* farm = draw("1007", 12, 45, "42");
    auto* dark = draw("1029", 20, 52, "43");  // waits for friends to switch it on
    dark->itemBuild()->ison = 0;
    world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
    using E = me::view::scene::EventScene;

    // Normal: a building is selected and reported, empty ground clears the selection.
    tapCell(5, 50);
    EXPECT_EQ(reports, std::vector<std::string>{E::build_click});
    EXPECT_EQ(world->curMap->selectedBuilding(), habitat);
    ASSERT_TRUE(world->curMap->boxMc());
    EXPECT_EQ(world->curMap->boxMc()->parent(), habitat->selectedGrid.get());
    EXPECT_TRUE(world->curMap->isAnimation());
    h().advance(400);
    EXPECT_FALSE(world->curMap->isAnimation());
    EXPECT_TRUE(world->curMap->boxMc()->visible());
    reports.clear();
    tapCell(2, 40);
    EXPECT_EQ(reports, std::vector<std::string>{E::no_build_click});
    EXPECT_EQ(world->curMap->selectedBuilding(), nullptr);
    // A ripe farm is collected from, not selected.
    farm->state = 6;
    reports.clear();
    tapCell(12, 45);
    EXPECT_EQ(reports, std::vector<std::string>{E::collect_finish});
    EXPECT_EQ(world->curMap->selectedBuilding(), nullptr);
    farm->state = 0;

    // Placing: the tap only moves the drag layer to the tapped cell.
    world->setnowState(OperatingStateConst::AddBuild);
    reports.clear();
    tapCell(12, 45);
    EXPECT_TRUE(reports.empty());
    const auto ref = world->curMap->gridWorld()->getStagePointByGrid(12, 45);
    EXPECT_NEAR(world->dragSprite->x(), ref.x, kNear);
    EXPECT_NEAR(world->dragSprite->y(), ref.y, kNear);
    // Even the building waiting for friends only opens its menu outside the placing states.
    tapCell(20, 52);
    EXPECT_TRUE(reports.empty());
    world->setnowState(OperatingStateConst::AddPet);
    tapCell(20, 52);
    EXPECT_EQ(reports, std::vector<std::string>{E::build_click});
    reports.clear();
    tapCell(5, 50);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(world->curMap->selectedBuilding(), nullptr);

    // Chain mode: a tapped candidate becomes the target; the earlier target's box goes off.
    world->setnowState(OperatingStateConst::Liansuo);
    world->buildingLiansuo({habitat, farm});
    tapCell(5, 50);
    EXPECT_EQ(world->liansuoSelect, habitat);
    tapCell(12, 45);
    EXPECT_EQ(world->liansuoSelect, farm);
    EXPECT_TRUE(farm->selectBox().visible());
    EXPECT_FALSE(habitat->selectBox().visible());
    EXPECT_TRUE(reports.empty());
    world->endLiansuoCallback();
    world->setnowState(OperatingStateConst::Normal);

    // On another player's island taps do nothing.
    me::model::proxy::UserProxy::setUserState(me::model::proxy::UserProxy::VISITE_FRIEND);
    reports.clear();
    tapCell(5, 50);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(world->petsRunning());
}

TEST_F(SceneOperationsTest, ABuildingLiftedDuringItsSelectionHopStaysOnTheDragLayer) {
    fill();
    auto* farm = draw("1007", 12, 45, "42");
    world->centerMapVesByBuildLayerPoint({farm->x(), farm->y()});
    tapCell(12, 45);
    ASSERT_TRUE(world->curMap->isAnimation());
    h().advance(50);
    world->curMap->mobileBuilding(*farm);
    EXPECT_FALSE(world->curMap->isAnimation());
    h().advance(400);
    ASSERT_EQ(world->curMap->gameMapItem(), farm);
    EXPECT_EQ(farm->y(), 0) << "the hop no longer carries it back to the map's height";
    EXPECT_EQ(farm->x(), 0);
    world->setnowState(OperatingStateConst::Normal);
}

TEST_F(SceneOperationsTest, TheTutorialGateDropsTapsOnOtherBuildingsAndMovesOnOnTheRightOne) {
    fill();
    auto* earth = draw("1010", 5, 50, "51");
    auto* fire = draw("1012", 12, 45, "52");
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({earth->x(), earth->y()});
    int advanced = 0;
    UINovice::onContinuePlay = [&] { ++advanced; };
    struct Case {
        std::int32_t step;
        std::int32_t x, y;
        bool acted;
        int advances;
    };
    const Case cases[] = {
        {UINovice::feedPet1, 5, 50, false, 0},  // the earth habitat is dropped
        {UINovice::feedPet1, 12, 45, true, 1},  // the fire habitat moves the tutorial on
        {UINovice::feedPet1, 0, 55, false, 0},  // empty ground is dropped too
        {UINovice::buyPet1, 12, 45, false, 0},  // only the hatchery
        {UINovice::feedPet4, 5, 50, true, 0},   // an ungated step
    };
    for (const auto& c : cases) {
        UINovice::num = c.step;
        advanced = 0;
        reports.clear();
        tapCell(c.x, c.y);
        EXPECT_EQ(!reports.empty(), c.acted) << c.step << " at " << c.x << "," << c.y;
        EXPECT_EQ(advanced, c.advances) << c.step;
        world->curMap->ClearBuildSelectState();
    }
    // At feedPet2 a habitat with gold is collected once and then opens its menu as a plain tap.
    UINovice::num = UINovice::feedPet2;
    fire->state = 1;
    reports.clear();
    tapCell(12, 45);
    using E = me::view::scene::EventScene;
    EXPECT_EQ(reports, (std::vector<std::string>{E::collect_finish, E::build_click}));
    EXPECT_EQ(world->curMap->selectedBuilding(), fire);
    UINovice::num = UINovice::feedPet4;
    reports.clear();
    tapCell(12, 45);
    EXPECT_EQ(reports, std::vector<std::string>{E::collect_finish});
    UINovice::onContinuePlay = nullptr;
}

// The flower-platform guide: its first step centres the island on the platform and moves on when
// the platform (not another building) is tapped, before the menu opens.
TEST_F(SceneOperationsTest, TheFlowerPlatformGuideCentresOnThePlatformAndMovesOnAtItsTap) {
    using me::view::panel::novice::UITriggerGuide;
    using E = me::view::scene::EventScene;
    fill();
    auto* habitat = draw("1010", 5, 50, "51");
    auto r = record("1007", 12, 45, "52");
    r->subcategoryId = "315";
    r->groupType = me::constant::GroupTypeConst::Building;
    island->addBuild(r);
    auto* platform = world->curMap->mapBuilding(r).get();
    world->curMap->sortList();
    ASSERT_EQ(world->lotuspondBuilding, platform);
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
    const Point onHabitat = pos();
    EXPECT_FALSE(UITriggerGuide::centreOnGuideBuilding(*world, UITriggerGuide::LotuspondStep2));
    EXPECT_EQ(pos().x, onHabitat.x);
    ASSERT_TRUE(UITriggerGuide::centreOnGuideBuilding(*world, UITriggerGuide::LotuspondStep1));
    const Point onPlatform = pos();
    EXPECT_NE(onPlatform.x, onHabitat.x);
    // Where centring on the platform's own position puts the island.
    world->centerMapVesByBuildLayerPoint({platform->x(), platform->y()});
    EXPECT_EQ(pos().x, onPlatform.x);
    EXPECT_EQ(pos().y, onPlatform.y);
    struct Case {
        bool running;
        std::int32_t step, x, y, after;
    };
    const Case cases[] = {
        {true, UITriggerGuide::LotuspondStep1, 5, 50, UITriggerGuide::LotuspondStep1},    // another building
        {true, UITriggerGuide::LotuspondStep1, 12, 45, UITriggerGuide::LotuspondStep2},   // the platform
        {false, UITriggerGuide::LotuspondStep1, 12, 45, UITriggerGuide::LotuspondStep1},  // no guide runs
        {true, UITriggerGuide::LotuspondStep2, 12, 45,
         UITriggerGuide::LotuspondStep2},  // past the first step
    };
    for (const auto& c : cases) {
        UITriggerGuide::isOpenNovice = c.running;
        UITriggerGuide::num = c.step;
        reports.clear();
        tapCell(c.x, c.y);
        EXPECT_EQ(UITriggerGuide::num, c.after) << c.step << " at " << c.x << "," << c.y;
        // The menu opens all the same.
        EXPECT_EQ(reports, std::vector<std::string>{E::build_click}) << c.x;
        world->curMap->ClearBuildSelectState();
    }
    UITriggerGuide::isOpenNovice = false;
    UITriggerGuide::num = 0;
}

TEST_F(SceneOperationsTest, ATallPictureAboveItsCellsStillPicksTheBuilding) {
    fill();
    auto* hatch = draw("1001", 8, 50, "61");
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({hatch->x(), hatch->y()});
    h().step();
    // A point of its picture above the footprint, on cells that belong to no building.
    const auto bounds = hatch->getBounds(&h().stage());
    const Point top{bounds.x + bounds.width / 2, bounds.y + 4};
    ASSERT_EQ(world->curMap->buildingPick(world->curMap->globalToLocal(top)), nullptr);
    h().tap(top.x, top.y);
    EXPECT_EQ(reports, std::vector<std::string>{me::view::scene::EventScene::build_click});
}

TEST_F(SceneOperationsTest, TappingAHabitatReachesTheBuildingMenusCommand) {
    struct Delivered : platform::mvc::Command {
        static std::vector<std::string>& log() {
            static std::vector<std::string> l;
            return l;
        }
        void execute(const platform::mvc::Notification& note) override {
            log().push_back(note.getName() + " " + note.getType());
        }
    };
    platform::mvc::Facade facade;
    facade.registerCommand<me::controller::command::scene::SceneCommand>(
        me::controller::command::scene::ConstCmdScene::NAME);
    facade.registerCommand<Delivered>("BuildOpeMenuCommand");
    ASSERT_TRUE(facade.registerMediator(std::make_shared<me::view::mediator::scene::SceneMediator>(world)));
    ZumbraClientMobile::zoomStep = nullptr;
    fill();
    auto* habitat = draw("1010", 5, 50, "71");
    world->mapVessel->setScaleX(1);
    world->mapVessel->setScaleY(1);
    world->centerMapVesByBuildLayerPoint({habitat->x(), habitat->y()});
    Delivered::log().clear();
    tapCell(5, 50);
    tapCell(2, 40);
    EXPECT_EQ(Delivered::log(),
              (std::vector<std::string>{"BuildOpeMenuCommand BuildOpeMenuCommand_item_click",
                                        "BuildOpeMenuCommand BuildOpeMenuCommand_no_item_click"}));
}

}  // namespace
}  // namespace buildingtest
