// The guides' pointing machinery: footprint diamonds and hand points, the blocker's holes taking
// or passing taps, a lost target freeing the player, the hand gliding then tapping.
#include <gtest/gtest.h>

#include "App.h"
#include "me/view/panel/novice/GuideGeometry.h"
#include "me/view/panel/novice/GuideOverlay.h"
#include "me/view/ui/views/HandMovieUI.h"
#include "osvan/UiHarness.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "support/ProjectResources.h"

using me::view::panel::novice::GuideGeometry;
using me::view::panel::novice::GuideMask;
using me::view::panel::novice::GuideOverlay;
using platform::display::Point;
using platform::display::Rectangle;

namespace {

// Each test gets its own owner sprite, attached to the main view for the length of the test. Being
// on the stage matters, because a control outside it counts as missing.
class GuideOverlayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override { uitest::ui().main->addChild(owner); }
    void TearDown() override { uitest::ui().main->removeChild(owner.get()); }

    std::shared_ptr<platform::display::Sprite> owner = std::make_shared<platform::display::Sprite>();
};

// The given point is the bottom vertex. The sides lie n × w / 2 away across and n × h / 2 up, and
// the top is n × h up: three 64 × 32 tiles at (200, 300) give 96 and 48, so left is (104, 252) and
// top is (200, 204).
TEST(GuideGeometry, FootprintVerticesByTilesAndSide) {
    struct Case {
        double x, y;
        int n;
        double w, h;
        Point bottom, left, top, right;
    };
    const Case cases[] = {
        {200, 300, 3, 64, 32, {200, 300}, {104, 252}, {200, 204}, {296, 252}},
        {0, 0, 2, 64, 32, {0, 0}, {-64, -32}, {0, -64}, {64, -32}},
        {50, 80, 1, 64, 32, {50, 80}, {18, 64}, {50, 48}, {82, 64}},
    };
    for (const auto& c : cases) {
        const auto d = GuideGeometry::footprint(c.x, c.y, c.n, c.w, c.h);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(d.bottom, c.bottom);
        EXPECT_EQ(d.left, c.left);
        EXPECT_EQ(d.top, c.top);
        EXPECT_EQ(d.right, c.right);
    }
}

// The hand point drops the fraction of each half, while the corner keeps it: a 101 × 41 box at
// (10, 20) gives 10 + 50 and 20 + 20, but a corner of 101 / 4 = 25.25.
TEST(GuideGeometry, HandPointTakesWholeHalves) {
    struct Case {
        Rectangle r;
        Point arrow;
        double corner;
    };
    const Case cases[] = {
        {{10, 20, 101, 41}, {60, 40}, 25.25},
        {{0, 0, 1, 1}, {0, 0}, 0.25},
        {{-30, 5, 60, 20}, {0, 15}, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuideGeometry::arrowOfRect(c.r), c.arrow);
        EXPECT_DOUBLE_EQ(GuideGeometry::holeCorner(c.r), c.corner);
    }
    // An odd diamond span rounds its half down, as the shift does.
    const auto d = GuideGeometry::footprint(0, 0, 3, 64, 32);
    // Three tiles rise 96 from the bottom vertex, so the middle is at -48. The odd diamond below
    // spans 9 from top to bottom, and its half counts as 4.
    EXPECT_EQ(GuideGeometry::arrowOfDiamond(d), (Point{0, -48}));
    const GuideGeometry::Diamond odd{{0, 9}, {-5, 4}, {0, 0}, {6, 4}};
    EXPECT_EQ(GuideGeometry::arrowOfDiamond(odd), (Point{0, 4}));
}

TEST_F(GuideOverlayTest, HolesPassTapsOnlyOverTheTarget) {
    GuideOverlay overlay(*owner, "test");
    overlay.install();
    // Installing adds exactly two children to the owner, before any target is pointed at.
    ASSERT_EQ(owner->numChildren(), 2);
    auto target = std::make_shared<platform::display::Shape>();
    target->graphics().beginFill(0xff0000);
    target->graphics().drawRect(0, 0, 101, 41);
    target->graphics().endFill();
    target->setX(10);
    target->setY(20);
    owner->addChild(target);
    ASSERT_TRUE(overlay.pointAtControl(target.get(), "box"));
    EXPECT_EQ(overlay.arrowPos(), (Point{60, 40}));
    // A hit on the mask's graphics means the blocker takes the tap; a miss means the tap goes
    // through the hole.
    const auto& g = overlay.mask().sprite()->graphics();
    struct Probe {
        Point p;
        bool blocked;
    };
    // The point (11, 21) lies inside the target's box, which starts at (10, 20), but in the part
    // cut off by the rounded corner, so it stays blocked.
    const Probe rectProbes[] = {
        {{60, 40}, false}, {{5, 5}, true}, {{11, 21}, true} /* outside the corner */, {{700, 400}, true}};
    for (const auto& pr : rectProbes)
        EXPECT_EQ(g.hitTest(pr.p), pr.blocked) << pr.p.x << "," << pr.p.y;

    overlay.pointAtFootprint(*owner, 200, 300, 3, 64, 32);
    EXPECT_EQ(overlay.arrowPos(), (Point{200, 252}));
    // The diamond runs from 104 to 296 across and 204 to 300 down. Both blocked points are inside
    // that bounding box but beyond the slanted edges, so a rectangular hole would fail here. (200,
    // 210) is just under the top vertex and passes.
    const Probe diamondProbes[] = {
        {{200, 252}, false}, {{110, 210}, true}, {{290, 295}, true}, {{200, 210}, false}};
    for (const auto& pr : diamondProbes)
        EXPECT_EQ(g.hitTest(pr.p), pr.blocked) << pr.p.x << "," << pr.p.y;
    owner->removeChild(target.get());
}

TEST_F(GuideOverlayTest, MissingTargetFreesThePlayerAndResizeRedraws) {
    GuideOverlay overlay(*owner, "test");
    overlay.install();
    // The waiting blocker covers everything, with no hole. Starting from it shows that the failed
    // pointing below is what lets the tap at (100, 100) through.
    overlay.mask().drawReset();
    EXPECT_TRUE(overlay.mask().sprite()->graphics().hitTest({100, 100}));
    // A control that is not on the stage is as good as missing.
    auto offStage = std::make_shared<platform::display::Shape>();
    EXPECT_FALSE(overlay.pointAtControl(offStage.get(), "btnGone"));
    EXPECT_FALSE(overlay.pointAtBuilding(nullptr, "fire habitat"));
    EXPECT_EQ(overlay.mask().form(), GuideMask::Form::None);
    EXPECT_FALSE(overlay.mask().sprite()->graphics().hitTest({100, 100}));
    EXPECT_FALSE(overlay.hand().view()->visible());
    EXPECT_TRUE(uitest::logged("guide target missing, blocker cleared: fire habitat"));

    overlay.mask().drawByRect({10, 10, 40, 40});
    // Redrawing must rebuild the same form from the remembered rectangle, with the hole still open
    // at (30, 30) and the rest blocked.
    overlay.mask().redraw();
    EXPECT_EQ(overlay.mask().form(), GuideMask::Form::Rect);
    EXPECT_FALSE(overlay.mask().sprite()->graphics().hitTest({30, 30}));
    EXPECT_TRUE(overlay.mask().sprite()->graphics().hitTest({300, 300}));
}

TEST_F(GuideOverlayTest, HoleFollowsAControlPlacedAfterItWasPointedAt) {
    // A panel reports itself shown, then its window is scaled and moved: the hole measured at the
    // report must follow, or the tap on the pointed control lands on the blocker.
    GuideOverlay overlay(*owner, "test");
    overlay.install();
    auto window = std::make_shared<platform::display::Sprite>();
    auto button = std::make_shared<platform::display::Shape>();
    button->graphics().beginFill(0x00ff00);
    button->graphics().drawRect(0, 0, 120, 50);
    button->graphics().endFill();
    button->setX(20);
    button->setY(402);
    window->addChild(button);
    owner->addChild(window);
    ASSERT_TRUE(overlay.pointAtControl(button.get(), "btnFeed"));
    // The return value tells whether the hole had to move, so an unmoved control gives false.
    EXPECT_FALSE(overlay.followControl()) << "nothing moved yet";

    window->setScaleX(0.5);
    window->setScaleY(0.5);
    window->setX(100);
    window->setY(10);
    ASSERT_TRUE(overlay.followControl());
    // The button's place is worked out through its window: 100 + 20 × 0.5 = 110 and 10 + 402 × 0.5
    // = 211, with its size halved to 60 × 25. The hand point then is 110 + 30 and 211 + 12, the
    // half of 25 being rounded down.
    EXPECT_EQ(overlay.rect(), (Rectangle{110, 211, 60, 25}));
    EXPECT_EQ(overlay.arrowPos(), (Point{140, 223}));
    const auto& g = overlay.mask().sprite()->graphics();
    EXPECT_FALSE(g.hitTest({140, 223})) << "the button's new place takes the tap";
    // (80, 427) is the middle of the button before the window moved: 20 + 60 and 402 + 25.
    EXPECT_TRUE(g.hitTest({80, 427})) << "its old place is blocked";
    EXPECT_FALSE(overlay.followControl());

    // A blocker that waits (or a building pointed at since) is not turned back into the old hole.
    window->setX(300);
    // The window has just moved, so there is a change to follow; the waiting form alone must keep
    // the old hole from coming back.
    overlay.mask().drawReset();
    EXPECT_FALSE(overlay.followControl());
    EXPECT_EQ(overlay.mask().form(), GuideMask::Form::Waiting);
    ASSERT_TRUE(overlay.pointAtControl(button.get(), "btnFeed"));
    overlay.pointAtFootprint(*owner, 200, 300, 3, 64, 32);
    // Moving the window again gives the earlier control a new place, yet the diamond drawn since
    // must stay.
    window->setX(0);
    EXPECT_FALSE(overlay.followControl());
    EXPECT_EQ(overlay.mask().form(), GuideMask::Form::Diamond);
    // A control gone from the stage is not followed either.
    ASSERT_TRUE(overlay.pointAtControl(button.get(), "btnFeed"));
    // The local pointers keep the window and the button alive after removal, so this covers a
    // control that has left the stage, not one that was destroyed.
    owner->removeChild(window.get());
    EXPECT_FALSE(overlay.followControl());
}

TEST_F(GuideOverlayTest, HandGlidesThenTaps) {
    GuideOverlay overlay(*owner, "test");
    overlay.install();
    const auto& hand = overlay.hand().view();
    // The hand is drawn over the target, so it must not take the mouse itself or it would catch
    // the tap meant for what lies beneath.
    EXPECT_FALSE(hand->mouseEnabled());
    EXPECT_DOUBLE_EQ(hand->scaleX(), 0.5);
    overlay.pointAtFootprint(*owner, 200, 300, 2, 64, 32);
    overlay.moveHand(false);
    EXPECT_TRUE(hand->visible());
    // The tapping clip waits for the glide to end; while the hand travels it is visible but still.
    EXPECT_FALSE(hand->clip->isPlaying());
    uitest::ui().harness.advance(1100);
    uitest::frame();
    // Two tiles rise 64 from (200, 300), so the hand point is (200, 268). The hand must stand
    // there exactly once the clock has advanced by 1100, and its clip starts then.
    EXPECT_DOUBLE_EQ(hand->x(), 200);
    EXPECT_DOUBLE_EQ(hand->y(), 268);
    EXPECT_TRUE(hand->clip->isPlaying());
    // Passing true hides the hand and also stops its clip, so it does not go on playing unseen.
    overlay.moveHand(true);
    EXPECT_FALSE(hand->visible());
    EXPECT_FALSE(hand->clip->isPlaying());
}

}  // namespace
