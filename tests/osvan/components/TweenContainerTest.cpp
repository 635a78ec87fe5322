/*
 * Plays a container's appear, disappear, refresh and custom effects through the shared UI harness
 * and checks what is left afterwards. The fixture draws an 80-high container and records the type
 * of each completion event in order, so a test can compare the whole sequence at once. Tests that
 * need a moving effect first add the container to the shared panel layer and set a direction, then
 * advance the clock past the effect's time. The others leave out one of those conditions and
 * expect the event without a snapshot.
 */
#include "osvan/core/components/TweenContainer.h"

#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/display/Bitmap.h"

using osvan::core::components::Component;
using osvan::core::components::TweenContainer;
using osvan::core::events::TweenComponentEvent;
using osvan::core::structure::UIPanelStruct;
using uitest::ui;

namespace {

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ui();
        c = Component::create<TweenContainer>();
        c->graphics().beginFill(0x3366FF);
        c->graphics().drawRect(0, 0, 120, 80);
        c->setSize(120, 80);
        c->setX(30);
        // The listeners write to the fixture's own list, so an event sent twice or out of order
        // makes the comparison fail, not only a missing one.
        for (const char* type : {TweenComponentEvent::AppearComplete, TweenComponentEvent::DisappearComplete,
                                 TweenComponentEvent::RefreshComplete})
            c->addEventListener(type, [this](platform::events::Event& e) { events.push_back(e.type()); });
    }
    // The panel layer is a singleton that outlives the test; a container left in it would upset
    // the child counts that other tests check.
    void TearDown() override { c->remove(); }
    std::shared_ptr<TweenContainer> c;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TweenFixture, AppearSlidesASnapshotInWhileTheContainerHides) {
    UIPanelStruct::instance()->addChild(c);
    c->setProperty("appearEffectDirection", platform::data::Value("top"));
    c->setProperty("appearEffectTime", platform::data::Value(0.5));
    EXPECT_EQ(TweenContainer::directionName(c->appear.direction), "top");
    c->playAppearEffect();
    ASSERT_TRUE(c->snapshot());
    EXPECT_FALSE(c->visible());
    auto* box = UIPanelStruct::instance()->box().get();
    // One index higher means the snapshot is drawn directly over the container it stands for.
    EXPECT_EQ(box->getChildIndex(c->snapshot().get()), box->getChildIndex(c.get()) + 1);
    EXPECT_EQ(c->snapshot()->y(), -80 - 1);  // just above the top, by the snapshot's height
    EXPECT_TRUE(events.empty());
    // 600 outlasts the 0.5 set above, so the effect has finished and its cleanup can be checked.
    ui().harness.advance(600);
    EXPECT_EQ(events, std::vector<std::string>{"AppearComplete"});
    EXPECT_TRUE(c->visible());
    EXPECT_FALSE(c->snapshot());
    EXPECT_EQ(box->numChildren(), 1);
}

TEST_F(TweenFixture, WithoutADirectionOrOffTheStageEffectsOnlySendTheirEvents) {
    c->playAppearEffect();  // not on the stage
    UIPanelStruct::instance()->addChild(c);
    c->playDisappearEffect();  // no direction
    // New data also plays the refresh effect. With no direction set, the data is applied and the
    // event sent within this call, so no frame is needed before the checks.
    c->setDataSource(platform::data::Value::object({{"x", platform::data::Value(5)}}));
    EXPECT_EQ(events, (std::vector<std::string>{"AppearComplete", "DisappearComplete", "RefreshComplete"}));
    EXPECT_FALSE(c->snapshot());
    EXPECT_EQ(c->x(), 5);
}

TEST_F(TweenFixture, HidingThroughVisiblePlaysTheDisappearEffectAndHidesAtOnce) {
    UIPanelStruct::instance()->addChild(c);
    c->disappear.direction = TweenContainer::DIRECTION_RIGHT;
    c->disappear.time = 0.2;
    c->setVisible(false);
    EXPECT_FALSE(c->visible());
    ASSERT_TRUE(c->snapshot());
    // Only the snapshot was still moving; the container itself was hidden before any time passed.
    ui().harness.advance(300);
    EXPECT_EQ(events, std::vector<std::string>{"DisappearComplete"});
    EXPECT_EQ(UIPanelStruct::instance()->box()->numChildren(), 1);
    // Unknown names store the first entry of the table.
    EXPECT_EQ(TweenContainer::easeIndex("bouncy"), 0);
    EXPECT_EQ(TweenContainer::directionIndex("sideways"), 0);
}

TEST_F(TweenFixture, HidingThroughABaseReferencePlaysTheDisappearEffect) {
    UIPanelStruct::instance()->addChild(c);
    c->disappear.direction = TweenContainer::DIRECTION_LEFT;
    c->disappear.time = 0.2;
    // The call goes through the base type on purpose: the snapshot appears only if setVisible
    // dispatches to the container's override.
    Component& asComponent = *c;
    asComponent.setVisible(false);
    EXPECT_FALSE(c->visible());
    EXPECT_TRUE(c->snapshot());
    ui().harness.advance(300);
    EXPECT_EQ(events, std::vector<std::string>{"DisappearComplete"});
    // The layout attribute goes through the same path.
    c->setProperty("visible", platform::data::Value(true));
    // No appear direction was set, so showing completes at once and its event follows without
    // another advance.
    EXPECT_TRUE(c->visible());
    EXPECT_EQ(events, (std::vector<std::string>{"DisappearComplete", "AppearComplete"}));
}

TEST_F(TweenFixture, TwoCustomEffectsThatCannotPlayInOneFrameBothRunTheirHandlers) {
    int ran = 0;
    auto count =
        osvan::core::handlers::Handler::make([&](const osvan::core::handlers::HandlerArgs&) { ++ran; });
    // The same handler is queued twice before any frame runs; the second request must neither
    // replace the first nor be merged with it.
    c->playCustomEffect(count);
    c->playCustomEffect(count);
    EXPECT_EQ(ran, 0);  // asynchronous
    uitest::frame();
    uitest::frame();
    EXPECT_EQ(ran, 2);
}
