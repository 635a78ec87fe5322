// App.init's stage and layer tree, the frame-driven services, the log console, tips and drags.
#include <gtest/gtest.h>

#include "Config.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/MyDialog.h"
#include "osvan/core/events/DragEvent.h"
#include "osvan/core/structure/ContainerOfEffect.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIBackgroundStruct.h"
#include "osvan/core/structure/UIDramaStruct.h"
#include "osvan/core/structure/UILoaderStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "osvan/core/structure/UISystemMsgStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/runtime/Capabilities.h"

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::managers::LayerManager;
using namespace osvan::core::structure;
using uitest::frame;
using uitest::ui;

// Pins the index of the layers in both containers, as the index decides which layer stands above
// which. A layer put in between shifts all those after it, so these numbers have to change along
// with the tree.
TEST(LayerTree, LayersStandInTheirFixedOrder) {
    ui();
    EXPECT_EQ(App::layer().getChildAt(0), LayerManager::aniLayout());
    auto& ani = *LayerManager::aniLayout();
    EXPECT_EQ(ani.numChildren(), 9);
    EXPECT_EQ(ani.getChildAt(0), LayerManager::baseLayout());
    EXPECT_EQ(ani.getChildAt(4).get(), &App::tip());
    EXPECT_EQ(ani.getChildAt(5).get(), &App::log());
    EXPECT_EQ(ani.getChildAt(6), UIDramaStruct::instance());
    EXPECT_EQ(ani.getChildAt(8), UISystemMsgStruct::instance());
    auto& base = *LayerManager::baseLayout();
    EXPECT_EQ(base.numChildren(), 12);
    EXPECT_EQ(base.getChildAt(0), UIBackgroundStruct::instance());
    EXPECT_EQ(base.getChildAt(3), LayerManager::dialogHost());
    EXPECT_EQ(base.getChildAt(4), UIPanelStruct::instance());
    EXPECT_EQ(base.getChildAt(7), ContainerOfEffect::instance());
    EXPECT_EQ(base.getChildAt(9), UIAlertStruct::instance());
    EXPECT_EQ(base.getChildAt(11), UILoaderStruct::instance());
    // With both flags off, neither the text layer nor anything in it takes the pointer, so input
    // goes to what lies below.
    EXPECT_FALSE(LayerManager::txtLayout()->mouseEnabled());
    EXPECT_FALSE(LayerManager::txtLayout()->mouseChildren());
    EXPECT_EQ(App::stage()->scaleMode(), "noScale");
}

TEST(LayerTree, ALayerKeepsItsChildrenInAnInnerBoxSizedToTheScreen) {
    ui();
    auto& panel = *UIPanelStruct::instance();
    auto c = Component::create<Component>();
    panel.addChild(c);
    EXPECT_EQ(c->parent(), panel.box().get());
    // The count is that of the inner box: the caller sees one child, its own, and not the box that
    // holds it.
    EXPECT_EQ(panel.numChildren(), 1);
    EXPECT_EQ(panel.width(), 1280);
    ui().harness.stage().setSize(1000, 600);
    EXPECT_EQ(panel.box()->width(), 1280);  // the screen's size, not the stage's
    panel.removeChild(c.get());
    EXPECT_EQ(panel.box()->numChildren(), 0);
}

// Each window shown logs the stage's size at its show, also once the stage has changed size.
TEST(LayerTree, AShownWindowLogsTheStageSizeAtItsShow) {
    ui();
    auto& stage = ui().harness.stage();
    // Read here and not assumed, because the tests share this stage and may have resized it. It is
    // put back at the end.
    const int w0 = stage.stageWidth(), h0 = stage.stageHeight();
    auto win = Component::create<osvan::core::components::MyDialog>();
    // 1000 x 600 comes twice in a row, so that a show at an unchanged size is seen to log as well.
    for (const auto& [w, h] : {std::pair{800, 480}, {1000, 600}, {1000, 600}, {640, 400}}) {
        stage.setSize(w, h);
        // The log is shared and keeps growing; starting the search here leaves out the lines of
        // earlier shows.
        const std::size_t before = App::log().lines().size();
        win->show(UIPanelStruct::instance().get(), false);
        const auto& lines = App::log().lines();
        std::vector<std::string> shown;
        for (std::size_t i = before; i < lines.size(); ++i)
            if (lines[i].find("showWindow") != std::string::npos) shown.push_back(lines[i]);
        ASSERT_EQ(shown.size(), 1u) << w;
        // Compares the end of the line only, so whatever the log puts before the level does not
        // matter.
        EXPECT_TRUE(shown[0].ends_with(
            "][debug][osvan.core.managers::LayerManager]LayerManager.showWindow stageWH: " +
            std::to_string(w) + " " + std::to_string(h)))
            << shown[0];
        win->hide();
    }
    stage.setSize(w0, h0);
}

TEST(LayerTree, ContextMarginsAndUiScale) {
    struct Case {
        int w, h, left, right;
    };
    // The margins begin between widths of 1518 and 1519 at a height of 720. They do not follow
    // from the proportions alone: 1920 x 1080 is less wide for its height than the first case and
    // still gets 40 and 90.
    const Case cases[] = {{1518, 720, 0, 0}, {1519, 720, 30, 80}, {1920, 1080, 40, 90}};
    platform::display::Stage stage(10, 10);
    auto& ctx = osvan::core::utils::Context::getInstance();
    for (const auto& c : cases) {
        stage.setFullScreenSize(c.w, c.h);
        ctx.init(stage);
        EXPECT_EQ(ctx.offset_left(), c.left);
        EXPECT_EQ(ctx.offset_right(), c.right);
    }
    // The context is a single shared object, so constructing one beside `getInstance()` throws.
    EXPECT_THROW(osvan::core::utils::Context(), std::logic_error);
    // Without a DP entry the density is NaN, which has to be tested with `isnan`; with one, only
    // its number is taken and the neighbouring entries are ignored.
    EXPECT_TRUE(std::isnan(osvan::core::utils::Context::parseDpi("A=t&SC=x")));
    EXPECT_EQ(osvan::core::utils::Context::parseDpi("A=t&DP=326&R=1"), 326);
    // The density follows the device's capabilities.
    using platform::runtime::Capabilities;
    // The screen's values are static, so the density is saved here and put back before the scale
    // is checked.
    const double headless = Capabilities::screenDPI();
    Capabilities::setScreen(Capabilities::screenResolutionX(), Capabilities::screenResolutionY(), 520);
    ctx.init(stage);
    EXPECT_EQ(osvan::core::utils::Context::DPI, 520);
    EXPECT_DOUBLE_EQ(osvan::core::utils::Context::DpiScale(), 2);
    Capabilities::setScreen(Capabilities::screenResolutionX(), Capabilities::screenResolutionY(), headless);
    stage.setFullScreenSize(1280, 720);
    ctx.init(stage);
    // The smaller of the two ratios to the design size: 1280 / 800 = 1.6 and 720 / 480 = 1.5.
    // Worked out again for 1920 x 1080 it would be 2.25, so the unchanged 1.5 below shows that the
    // value is kept.
    EXPECT_DOUBLE_EQ(App::uiScale(), 1.5);
    stage.setFullScreenSize(1920, 1080);
    ctx.init(stage);
    EXPECT_DOUBLE_EQ(App::uiScale(), 1.5);  // kept from the first read
    // Brings the shared context back to the harness's stage, since the local one ends with this
    // test.
    ctx.init(ui().harness.stage());
    EXPECT_TRUE(uitest::logged("[debug][App]ViewManager.uiScale App.stageWH: 1920 1080"));
}

TEST(LayerTree, ResourcePathsWithoutVersionOrRootStayAsGiven) {
    EXPECT_EQ(App::getResPath("Vessimo/ResRemote/osvan/ui.sth"), "Vessimo/ResRemote/osvan/ui.sth");
    // An empty version means that no "?v=" is added. The callback and `Config::resPath` are both
    // static and have to be reset below, or later lookups would get the root and the version too.
    App::setOnVersion([](const std::string& p) { return p == "a.png" ? "3" : ""; });
    Config::resPath = "root/";
    EXPECT_EQ(App::getResPath("a.png"), "root/a.png?v=3");
    EXPECT_EQ(App::getResPath("http://h/b.png"), "http://h/b.png");
    EXPECT_EQ(App::getResPath("https://h/b.png"), "root/https://h/b.png");
    App::setOnVersion(nullptr);
    Config::resPath = "";
}

TEST(FrameServices, TimerAndDeferredCallsRunFromTheFrameTick) {
    ui();
    struct Ticker {
        int n = 0;
        void tick() { ++n; }
    } t;
    App::timer().doLoop(1000, &t, &Ticker::tick);
    // Runs fall due at 1000, 2000 and 3000; the spare 100 keeps the third clear of the limit
    // without reaching a fourth.
    ui().harness.advance(3100);
    EXPECT_EQ(t.n, 3);
    // `t` is a plain local object, not a component that takes its jobs along when destroyed, so
    // the job must be cleared before `t` goes out of scope.
    App::timer().clearTimer(&t, &Ticker::tick);

    int completed = 0;
    const auto id = ui().harness.stage().addEventListener("renderCompleted",
                                                          [&](platform::events::Event&) { ++completed; });
    auto c = Component::create<Component>();
    int moves = 0;
    c->addEventListener("move", [&](platform::events::Event&) { ++moves; });
    // The component is in no tree: a move is queued and sent all the same.
    c->setX(4);
    frame();
    EXPECT_EQ(moves, 1);
    EXPECT_GE(completed, 1);
    ui().harness.stage().removeEventListener("renderCompleted", id);
}

TEST(LogConsole, CtrlLTogglesTheConsoleWhichShowsTheLines) {
    ui();
    // Logged while the console is still hidden, so finding it in the text shows that opening the
    // console brings up earlier lines too.
    App::log().info("T", "seen on the console");
    EXPECT_FALSE(App::log().console()->visible());
    ui().harness.key(platform::events::Keyboard::L, true);
    EXPECT_TRUE(App::log().consoleShown());
    EXPECT_TRUE(App::log().console()->visible());
    EXPECT_NE(App::log().area()->text().find("seen on the console"), std::string::npos);
    // Besides checking the toggle, this leaves the shared console hidden for the tests that
    // follow.
    ui().harness.key(platform::events::Keyboard::L, true);
    EXPECT_FALSE(App::log().console()->visible());
}

TEST(TipManager, ATipShowsAfterTheDelayNearThePointerInsideTheStage) {
    ui();
    auto c = Component::create<Box>();
    c->setSize(100, 100);
    c->graphics().beginFill(0xFF0000);
    c->graphics().drawRect(0, 0, 100, 100);
    c->setToolTip(std::string("a tip"));
    UIPanelStruct::instance()->addChild(c);
    ui().harness.mouseMove(50, 50);
    frame();
    ui().harness.mouseMove(200, 200);  // left within the delay: nothing
    ui().harness.advance(300);
    EXPECT_EQ(App::tip().numChildren(), 0);
    ui().harness.mouseMove(95, 95);
    // The pointer rests at 95, 95 for longer than the delay, and the tip stands 10 to the right of
    // it and 15 below: 105, 110. There is room on the stage, so it is not pushed back inside.
    ui().harness.advance(300);
    ASSERT_EQ(App::tip().numChildren(), 1);
    EXPECT_EQ(App::tip().tipField()->text(), "a tip");
    EXPECT_EQ(App::tip().x(), 105);
    EXPECT_EQ(App::tip().y(), 110);
    App::tip().closeAll();
    EXPECT_EQ(App::tip().numChildren(), 0);
    UIPanelStruct::instance()->removeChild(c.get());
}

TEST(DragManager, DragMovesWithThePointerFreezesAtTheEdgeAndReportsCompletion) {
    ui();
    auto panel = Component::create<Box>();
    panel->graphics().beginFill(0x00FF00);
    panel->graphics().drawRect(0, 0, 50, 50);
    UIPanelStruct::instance()->addChild(panel);
    int completes = 0;
    panel->addEventListener(osvan::core::events::DragEvent::DRAG_COMPLETE,
                            [&](platform::events::Event&) { ++completes; });
    auto& in = ui().harness.app().input();
    in.mouseDown(10, 10);
    // The drag starts without moving anything; the offset is taken from the first move after it.
    // Holding at 20, 20 and moving to 60, 70 therefore puts the panel at 40, 50.
    App::drag().doDrag(panel);
    in.mouseMove(20, 20);  // takes hold
    in.mouseMove(60, 70);
    EXPECT_EQ(panel->x(), 40);
    EXPECT_EQ(panel->y(), 50);
    in.mouseMove(0, 300);  // at the edge: frozen
    EXPECT_EQ(panel->x(), 40);
    // Coming back takes a new hold at 30, 30 and leaves the panel at x 40, so the next 10 pixels
    // bring it to 50. With the old hold it would jump to 20.
    in.mouseMove(30, 30);  // back inside: follows again from here
    in.mouseMove(40, 40);
    EXPECT_EQ(panel->x(), 50);
    in.mouseUp(40, 40);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(App::drag().dragging());
    // After the release the pointer no longer moves the panel, so x stays at 50.
    in.mouseMove(100, 100);
    EXPECT_EQ(panel->x(), 50);
    UIPanelStruct::instance()->removeChild(panel.get());
}
