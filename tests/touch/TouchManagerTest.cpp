/*
 * Checks the layer below the gestures: which fingers a TouchManager holds, which two it picks as
 * p1 and p2, and what it measures from them. Further tests cover fingers whose end is never
 * delivered, the registry that creates managers and drops empty ones, and whether touches reach
 * the ancestors. The manager belongs to the fixture's map, while the registry test attaches its
 * own gestures to the holder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TouchFixture.h"
#include "platform/events/Event.h"
#include "platform/events/TouchEvent.h"
#include "touch/TouchOptions.h"
#include "touch/gestures/BaseGesture.h"

namespace {

using touchtest::TouchFixture;
using TouchManagerTest = TouchFixture;

TEST_F(TouchManagerTest, PairIsTheFarthestAndStaysWhileFingersMove) {
    h.touchBegin(1, 100, 100);
    ASSERT_NE(manager().p1(), nullptr);
    // A single finger fills both places, so p1 and p2 are either both set or both null.
    EXPECT_EQ(manager().p1(), manager().p2());
    h.touchBegin(2, 200, 100);
    h.touchBegin(3, 150, 110);
    EXPECT_EQ(manager().p1()->touchID, 1);
    EXPECT_EQ(manager().p2()->touchID, 2);
    // Finger 3 is now much farther from 1 than 2 is, but a move does not pick the pair again; only
    // a finger arriving or leaving does.
    h.touchMove(3, 450, 390);
    EXPECT_EQ(manager().p1()->touchID, 1);
    EXPECT_EQ(manager().p2()->touchID, 2);
    // Lifting a finger picks again: 1 and 3 are now farthest apart.
    h.touchEnd(2, 200, 100);
    EXPECT_EQ(manager().p1()->touchID, 1);
    EXPECT_EQ(manager().p2()->touchID, 3);
    h.touchEnd(1, 100, 100);
    EXPECT_EQ(manager().p1()->touchID, 3);
    EXPECT_EQ(manager().p2()->touchID, 3);
    h.touchEnd(3, 450, 390);
    EXPECT_EQ(manager().p1(), nullptr);
}

TEST_F(TouchManagerTest, EqualFarthestPairsKeepTheFirstInIndexOrder) {
    // Corners of a square: both diagonals are farthest; 1-3 comes before 2-4.
    h.touchBegin(1, 200, 200);
    h.touchBegin(2, 300, 200);
    h.touchBegin(3, 300, 300);
    h.touchBegin(4, 200, 300);
    // Both diagonals are equally long, so a later pair has to be truly farther to replace the one
    // already found.
    EXPECT_EQ(manager().p1()->touchID, 1);
    EXPECT_EQ(manager().p2()->touchID, 3);
}

TEST_F(TouchManagerTest, TenthFingerIsIgnored) {
    for (int i = 0; i < 10; ++i)
        h.touchBegin(i + 1, 110 + i * 10, 150);
    // The tenth finger is turned away although maxTouchCount() is 10: nine is the most that are
    // held.
    EXPECT_EQ(manager().touchIDs().size(), 9u);
    EXPECT_EQ(manager().getTouchPoint(10), nullptr);
    // Events for an id that is not held must leave the nine others as they are.
    h.touchMove(10, 400, 300);
    h.touchEnd(10, 400, 300);
    EXPECT_EQ(manager().touchIDs().size(), 9u);
    // A repeated id is refused too.
    h.touchBegin(1, 300, 300);
    // Still the place of the first touch, 110, not the 300 of the repeated one.
    EXPECT_EQ(manager().getTouchPoint(1)->x, 110);
}

TEST_F(TouchManagerTest, MeasuresOfOneAndTwoPoints) {
    // With no finger there is no angle, and the answer is NaN rather than 0, which would be a real
    // direction.
    EXPECT_TRUE(std::isnan(manager().getAngle()));
    h.touchBegin(1, 300, 250);  // the map's box centre is (300, 250) on the stage
    h.touchMove(1, 400, 250);
    // One finger has no distance; 1 stands in for it, so a ratio of two such distances is 1. Its
    // angle is taken from the box centre to the finger.
    EXPECT_DOUBLE_EQ(manager().getDistance(), 1);
    EXPECT_DOUBLE_EQ(manager().getAngle(), 0);
    EXPECT_EQ(manager().getConterPoint(), (platform::display::Point{400, 250}));
    h.touchBegin(2, 400, 350);
    EXPECT_DOUBLE_EQ(manager().getDistance(), 100);
    // The angle runs from the second finger to the first: y 250 - 350 = -100, x 400 - 400 = 0.
    EXPECT_DOUBLE_EQ(manager().getAngle(), std::atan2(-100.0, 0.0));
    EXPECT_EQ(manager().getConterPoint(), (platform::display::Point{400, 300}));
    h.touchMove(2, 200.7, 120.2);
    // The points are (400, 250) and (200.7, 120.2). The corner drops to the whole numbers 200 and
    // 120, and the size still reaches 400 and 250.
    auto r = manager().getPointsRectangle();
    EXPECT_EQ(r.x, 200);
    EXPECT_EQ(r.y, 120);
    EXPECT_EQ(r.width, 200);
    EXPECT_EQ(r.height, 130);
}

TEST_F(TouchManagerTest, HeldPointsAreClearedWhenTheEndIsLost) {
    // what names the case in failure messages; lose takes the fingers away without a touch end.
    struct Case {
        const char* what;
        std::function<void(TouchManagerTest&)> lose;
    };
    const Case cases[] = {
        {"cancel",
         [](TouchManagerTest& t) {
             platform::events::Event e(touch::TouchManager::TOUCH_CANCEL, false);
             t.map->dispatchEvent(e);
         }},
        {"deactivate",
         [](TouchManagerTest&) {
             platform::events::Event e(platform::events::Event::DEACTIVATE, false);
             platform::display::DisplayObject::broadcast(e);
         }},
        {"removal", [](TouchManagerTest& t) { t.holder->removeChild(t.map.get()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The removal case leaves the map without a parent, so it is put back if another case
        // follows.
        if (!map->parent()) holder->addChild(map);
        bounds.clear();
        ends = 0;
        // Each round also shows that the gesture, still attached, starts afresh after the loss
        // before it.
        h.touchBegin(1, 200, 200);
        h.touchBegin(2, 300, 200);
        h.step(1);
        ASSERT_TRUE(gesture->isActive());
        c.lose(*this);
        EXPECT_TRUE(manager().touchIDs().empty());
        EXPECT_EQ(manager().p1(), nullptr);
        EXPECT_FALSE(gesture->isActive());
        // One end for the gesture as a whole, not one for each of the two fingers.
        EXPECT_EQ(ends, 1);
        ASSERT_FALSE(bounds.empty());
        EXPECT_TRUE(bounds.back().empty());
        auto n = bounds.size();
        h.step(3);
        EXPECT_EQ(bounds.size(), n) << "the frame step stopped";
        // The runtime still has the fingers; their late ends change nothing.
        h.touchEnd(1, 200, 200);
        h.touchEnd(2, 300, 200);
        EXPECT_EQ(ends, 1);
    }
}

struct Probe : touch::gestures::BaseGesture {
    int downs = 0;
    void touchDownHandler(platform::events::TouchEvent&) override { ++downs; }
};
// Adds nothing but a class of its own, to show that removing by type Probe does not also take
// classes derived from it.
struct OtherProbe : Probe {};

TEST_F(TouchManagerTest, RegistryAttachesOnceAndDisposesEmptyManagers) {
    auto& reg = touch::OSMultiTouch::getInstance();
    auto p = std::make_shared<Probe>();
    auto other = std::make_shared<Probe>();
    auto sub = std::make_shared<OtherProbe>();
    reg.enableGesture(*holder, p);
    // The same gesture a second time is not added again, hence 3 entries below and not 4.
    reg.enableGesture(*holder, p);
    reg.enableGesture(*holder, other);
    reg.enableGesture(*holder, sub);
    ASSERT_EQ(reg.getGestures(holder.get())->size(), 3u);
    // Exact class only, also for two neighbours in the list.
    reg.disableObjectGestureType<Probe>(holder.get());
    // p and other lie next to each other, so a loop that skips an entry after erasing one would
    // leave other behind.
    ASSERT_EQ(reg.getGestures(holder.get())->size(), 1u);
    EXPECT_EQ(reg.getGestures(holder.get())->front(), sub);
    EXPECT_EQ(p->manager(), nullptr);
    reg.disableGesture(sub);
    // With its last gesture gone, the object has no manager any more: no list at all, not an empty
    // one.
    EXPECT_EQ(reg.getGestures(holder.get()), nullptr);
    EXPECT_FALSE(reg.getRelatedBlobs(holder.get()).has_value());
    reg.disableGesture(sub);  // detached: left alone

    EXPECT_THROW(reg.disableGesture(nullptr), std::invalid_argument);
    EXPECT_THROW(reg.disableObjectAllGesture(nullptr), std::invalid_argument);
    try {
        touch::TouchOptions::setMaxTouchCount(11);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "参数：[11]超出范围.");
    }
    // The refused value must not have been stored.
    EXPECT_EQ(touch::TouchOptions::maxTouchCount(), 10);
}

TEST_F(TouchManagerTest, AncestorsHearEveryTouchWithoutPropagationStopping) {
    int heard = 0;
    holder->addEventListener(platform::events::TouchEvent::TOUCH_BEGIN,
                             [&](platform::events::Event&) { ++heard; });
    holder->addEventListener(platform::events::TouchEvent::TOUCH_END,
                             [&](platform::events::Event&) { ++heard; });
    h.touchBegin(1, 200, 200);
    h.touchEnd(1, 200, 200);
    EXPECT_EQ(heard, 2);
    // Enabling the attached gesture again, now with true as the last argument, changes the setting
    // in place.
    touch::OSMultiTouch::getInstance().enableGesture(*map, gesture, nullptr, true);
    h.touchBegin(1, 200, 200);
    h.touchEnd(1, 200, 200);
    // Still 2: the second touch and its end no longer reach the holder.
    EXPECT_EQ(heard, 2);
}

}  // namespace
