/*
 * Feeds fingers, mouse and wheel into the headless stage and checks where the gesture puts the
 * map. A finger move is only recorded when it arrives; h.step() runs the frame that applies it, so
 * most checks follow a step. The map starts at (100, 100) with scale 1. The list given to the
 * bound callback holds the frame's x and y movement, its scale factor and its turn in radians, and
 * is empty when the gesture ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TouchFixture.h"
#include "platform/display/InputRouter.h"

namespace {

using touchtest::TouchFixture;
using GestureTest = TouchFixture;
using Changes = std::vector<double>;

TEST_F(GestureTest, OneFingerPansWithoutScaleOrTurn) {
    h.touchBegin(1, 200, 200);
    EXPECT_EQ(begins, 1);
    h.touchMove(1, 230, 180);
    h.step(1);
    h.touchMove(1, 250, 150);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), 150);
    EXPECT_DOUBLE_EQ(map->y(), 50);
    EXPECT_DOUBLE_EQ(map->scaleX(), 1);
    EXPECT_DOUBLE_EQ(map->rotation(), 0);
    // The first frame alone: 230 - 200 = 30 and 180 - 200 = -20, not the total of both moves. The
    // turn is compared with itself, which leaves its value open.
    EXPECT_EQ(bounds.at(0), (Changes{30, -20, 1, bounds.at(0)[3]}));
    h.touchEnd(1, 250, 150);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(bounds.back().empty());
}

TEST_F(GestureTest, PinchScalesAboutTheCentreThenFollowsIt) {
    h.touchBegin(1, 200, 200);
    h.touchBegin(2, 300, 200);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), 100) << "a second finger moves nothing";
    h.touchMove(1, 150, 200);
    h.touchMove(2, 350, 200);
    h.step(1);
    // Scale 2 about (250, 200): (100, 100) goes to (-50, 0).
    EXPECT_DOUBLE_EQ(map->scaleX(), 2);
    EXPECT_DOUBLE_EQ(map->scaleY(), 2);
    EXPECT_DOUBLE_EQ(map->x(), -50);
    EXPECT_DOUBLE_EQ(map->y(), 0);
    // Both fingers move by (10, 20) and stay 200 apart, so the scale holds and only the centre's
    // movement reaches the map: -50 + 10 = -40 and 0 + 20 = 20.
    h.touchMove(1, 160, 220);
    h.touchMove(2, 360, 220);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), -40);
    EXPECT_DOUBLE_EQ(map->y(), 20);
    EXPECT_DOUBLE_EQ(map->scaleX(), 2);
    // Lifting one of two moves nothing either.
    h.touchEnd(1, 160, 220);
    // The point being followed changes from the centre (260, 220) to the finger left at (360,
    // 220). Taken as movement, that would push the map 100 to the right.
    h.step(2);
    EXPECT_DOUBLE_EQ(map->x(), -40);
    EXPECT_DOUBLE_EQ(map->y(), 20);
    EXPECT_DOUBLE_EQ(map->scaleX(), 2);
}

TEST_F(GestureTest, ScaleIsCutToTheLimitsPlusBuffer) {
    // spreadTo is the distance between the fingers after the move. They start 100 apart, so 150
    // asks for a factor of 1.5.
    struct Case {
        double start, buffer, spreadTo, expected;
    };
    const Case cases[] = {
        {4, 0, 150, 5},      // 1.5 cut to 1.25
        {4, 0.5, 150, 5.5},  // the buffer lets it pass the limit
        {0.3, 0, 25, 0.2},   // shrinking stops at the lower limit
        {2, 0, 150, 3},      // inside the limits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        map->setScaleX(c.start);
        map->setScaleY(c.start);
        // At scale 0.3 the sprite is only 120 x 90, so it is put at the origin to keep both
        // fingers, at (10, 10) and (110, 10), on it.
        map->setX(0);
        map->setY(0);
        gesture->bufferScale = c.buffer;
        h.touchBegin(1, 10, 10);
        h.touchBegin(2, 110, 10);
        h.touchMove(2, 10 + c.spreadTo, 10);
        h.step(1);
        EXPECT_DOUBLE_EQ(map->scaleX(), c.expected);
        // The callback is told the factor after cutting: from 4 to 5 it is 1.25, not the 1.5 the
        // fingers asked for.
        EXPECT_DOUBLE_EQ(bounds.back()[2], c.expected / c.start);
        h.touchEnd(1, 10, 10);
        h.touchEnd(2, 10 + c.spreadTo, 10);
        EXPECT_DOUBLE_EQ(map->scaleX(), c.expected) << "nothing brings it back on lifting";
    }
}

TEST_F(GestureTest, TurnAcrossTheSeamIsMeasuredFromTheSeam) {
    const double pi = std::numbers::pi;
    // A point on a circle of radius 100 about (300, 250), where the second finger rests. Moving
    // along it changes the angle and leaves the distance, and so the scale, alone.
    auto at = [](double deg) {
        double r = deg * std::numbers::pi / 180;
        return platform::display::Point{300 + 100 * std::cos(r), 250 + 100 * std::sin(r)};
    };
    auto p = at(170);
    h.touchBegin(1, p.x, p.y);
    h.touchBegin(2, 300, 250);
    p = at(-175);
    h.touchMove(1, p.x, p.y);
    h.step(1);
    // From 170 to -175 degrees is 15 by the short way, but only the part past the seam at 180 is
    // applied: -175 - (-180) = 5.
    EXPECT_NEAR(map->rotation(), 5, 1e-9);
    // The callback gets radians, while the display object's rotation is in degrees.
    EXPECT_NEAR(bounds.back()[3], 5 * pi / 180, 1e-12);
    h.touchEnd(1, p.x, p.y);
    h.touchEnd(2, 300, 250);

    gesture->isRotatable = false;
    h.touchBegin(1, 200, 200);
    h.touchBegin(2, 300, 200);
    h.touchMove(2, 250, 300);
    h.step(1);
    EXPECT_NEAR(map->rotation(), 5, 1e-9) << "rotation off: it never changes";
}

TEST_F(GestureTest, BoundCallbackEveryFrameAndOnceAtTheEnd) {
    h.touchBegin(1, 200, 200);
    // The finger rests, yet each frame still calls back, with no movement, factor 1 and no turn.
    h.step(3);
    ASSERT_EQ(bounds.size(), 3u);
    for (const auto& b : bounds)
        EXPECT_EQ(b, (Changes{0, 0, 1, 0}));
    std::vector<std::string> order;
    gesture->checkBoundFunction = [&](platform::display::DisplayObject&, const Changes& c) {
        order.push_back(c.empty() ? "bound[]" : "bound");
    };
    gesture->touchEndFunction = [&](platform::display::DisplayObject&) { order.push_back("end"); };
    h.touchMove(1, 260, 200);  // recorded, never applied: the finger lifts before the frame
    h.touchEnd(1, 260, 200);
    // The empty list comes before the end callback, so a bound check has run by the time the end
    // is announced.
    EXPECT_EQ(order, (std::vector<std::string>{"bound[]", "end"}));
    EXPECT_DOUBLE_EQ(map->x(), 100);
    h.step(2);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(GestureTest, QuickTapAfterAPinchKeepsItsScale) {
    h.touchBegin(1, 200, 200);
    h.touchBegin(2, 300, 200);
    h.touchMove(2, 400, 200);
    h.step(1);
    ASSERT_DOUBLE_EQ(map->scaleX(), 2);
    // The spread goes from 200 to 300. Kept for the next touch, it would ask for a factor of 1.5
    // and take the scale to 3.
    h.touchMove(2, 500, 200);  // pending when the fingers lift
    h.touchEnd(2, 500, 200);
    h.touchEnd(1, 200, 200);
    h.touchBegin(3, 250, 250);
    h.step(1);
    h.touchEnd(3, 250, 250);
    EXPECT_DOUBLE_EQ(map->scaleX(), 2);
}

TEST_F(GestureTest, FingerSlidingOffKeepsDrivingUntilItLiftsAnywhere) {
    // The map covers x 100 to 500 and y 100 to 400, so this finger starts just inside the lower
    // right corner and the next move leaves it.
    h.touchBegin(1, 480, 380);
    h.touchMove(1, 520, 420);  // off the map: roll-out, stage-wide tracking
    h.step(1);
    EXPECT_TRUE(gesture->isTrackingStage());
    h.touchMove(1, 560, 460);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), 180);
    EXPECT_DOUBLE_EQ(map->y(), 180);
    // Lifted outside the map, which now reaches only x 580, so the end can be noticed only through
    // the stage-wide tracking.
    h.touchEnd(1, 700, 470);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gesture->isActive());
    EXPECT_FALSE(gesture->isTrackingStage());
    EXPECT_TRUE(manager().touchIDs().empty());
}

TEST_F(GestureTest, MouseDragAndWheelDriveTheSameGesture) {
    auto& in = h.app().input();
    in.mouseDown(200, 200);
    // The mouse is held under an id of its own and otherwise goes the same way as a finger.
    EXPECT_EQ(manager().touchIDs(), (std::vector<int>{touch::TouchManager::MOUSE_TOUCH_ID}));
    in.mouseMove(240, 230);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), 140);
    EXPECT_DOUBLE_EQ(map->y(), 130);
    in.mouseUp(240, 230);
    EXPECT_TRUE(manager().touchIDs().empty());
    EXPECT_EQ(ends, 1);

    // One wheel step scales by 1.1 about the pointer; steps stop at the upper limit.
    in.mouseWheel(300, 300, 1);
    EXPECT_DOUBLE_EQ(map->scaleX(), 1.1);
    // The drag left the map at (140, 130). Scaling by 1.1 about (300, 300) gives 300 - 160 * 1.1 =
    // 124 and 300 - 170 * 1.1 = 113.
    EXPECT_NEAR(map->x(), 124, 1e-9);
    EXPECT_NEAR(map->y(), 113, 1e-9);
    // 1.1 to the power of 17 is already above 5, so the later steps all run against the limit.
    for (int i = 0; i < 40; ++i)
        in.mouseWheel(300, 300, 1);
    EXPECT_DOUBLE_EQ(map->scaleX(), 5);
    // At the limit the factor is 1, so the map must not creep towards or away from the pointer
    // either.
    EXPECT_EQ(bounds.back()[0], 0);
}

TEST_F(GestureTest, DetachedGestureForgetsItsCallbacksAndCanBeAttachedAgain) {
    h.touchBegin(1, 200, 200);
    // Detached while the finger is still down; the late touchEnd below then has no gesture to
    // reach.
    touch::OSMultiTouch::getInstance().disableGesture(gesture);
    EXPECT_FALSE(gesture->isActive());
    EXPECT_FALSE(gesture->touchBeginFunction);
    EXPECT_EQ(touch::OSMultiTouch::getInstance().managerOf(map.get()), nullptr);
    h.touchEnd(1, 200, 200);
    // Detaching cleared the begin callback, so attach() sets the callbacks again as well as
    // registering the gesture.
    attach();
    h.touchBegin(2, 200, 200);
    h.touchMove(2, 210, 200);
    h.step(1);
    EXPECT_DOUBLE_EQ(map->x(), 110);
    EXPECT_EQ(begins, 2);
}

}  // namespace
