/*
 * Checks an armature as a node of the display tree: the pixels it draws, how it follows position
 * and alpha, the events it passes on and when it asks to be redrawn. Each test parses a file into
 * a factory, builds a view and drives it through view->armature(). Two tests look at lifetime, one
 * with the armature outliving its view and one with the view dropped during its own event.
 */
#include "platform/skeletal/ArmatureDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SkeletalFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletalEvent.h"
#include "platform/skeletal/WorldClock.h"

using namespace platform::skeletal;
using platform::display::BitmapData;

namespace {

std::shared_ptr<ArmatureDisplay> makeDisplay(SkeletonFactory& factory) {
    factory.parse(skeletal_fixture::file());
    return factory.buildArmatureDisplay("arm");
}

}  // namespace

TEST(ArmatureDisplay, DrawsSlotsFromTheAtlasAtTheirBones) {
    SkeletonFactory factory;
    auto view = makeDisplay(factory);
    ASSERT_TRUE(view);
    // Sets the pose at once, with no advance needed before the bounds are read or the view is
    // drawn.
    view->armature()->animation().gotoAndStop("swing", 0);
    // The red box of the upper slot spans (110..118, 48..52); the lower slot is fully transparent.
    EXPECT_DOUBLE_EQ(view->contentBounds().x, 110);
    EXPECT_DOUBLE_EQ(view->contentBounds().y, 48);
    auto canvas = BitmapData::create(200, 100, true, 0);
    canvas->draw(*view);
    // The three points lie inside the red box, where the transparent lower slot would be, and left
    // of the box.
    EXPECT_EQ(canvas->getPixel32(113, 50), 0xffff0000u);
    EXPECT_EQ(canvas->getPixel32(133, 50) >> 24, 0u);
    EXPECT_EQ(canvas->getPixel32(100, 50) >> 24, 0u);

    // Half way the lower slot shows its green dot, tinted by the slot colour (1, 0, 1, 1): black.
    view->armature()->animation().gotoAndStop("swing", 0.5);
    canvas = BitmapData::create(300, 100, true, 0);
    canvas->draw(*view);
    // Half way through the swing the arm stands at 45 degrees, so 20 units along it are sqrt(0.5)
    // * 20, about 14.1, on each axis. That gives the pixel (224, 64), beyond the width of the
    // first canvas.
    const int cx = static_cast<int>(210 + std::sqrt(0.5) * 20),
              cy = static_cast<int>(50 + std::sqrt(0.5) * 20);
    EXPECT_EQ(canvas->getPixel32(cx, cy), 0xff000000u);
}

TEST(ArmatureDisplay, FollowsItsPlaceInTheTree) {
    SkeletonFactory factory;
    auto view = makeDisplay(factory);
    view->armature()->animation().gotoAndStop("swing", 0);
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(view);
    // Moves the red box from (110..118, 48..52) to (10..18, 8..12), so (13, 10) lies inside it and
    // (5, 10) outside.
    view->setX(-100);
    view->setY(-40);
    view->setAlpha(0.5);
    auto canvas = BitmapData::create(40, 40, false, 0xff000000);
    canvas->draw(*holder);
    const std::uint32_t p = canvas->getPixel32(13, 10);  // half-transparent red over black
    // Half of 255 is 127.5; the tolerance leaves room for rounding in the blend.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 128, 2);
    EXPECT_EQ(p & 0xffff, 0u);
    EXPECT_EQ(canvas->getPixel32(5, 10), 0xff000000u);
}

TEST(ArmatureDisplay, AtlasThatDoesNotDecodeIsAnError) {
    // A valid container around a picture whose pixel data is cut away.
    auto bytes = skeletal_fixture::file();
    const std::string s(bytes.begin(), bytes.end());
    // A PNG chunk starts with a four-byte length before its type, so this is the start of the
    // chunk and idat + 8 the first byte of its data.
    const std::size_t idat = s.find("IDAT") - 4;
    bytes[idat + 8] ^= 0xff;  // corrupts the zlib header of the pixels
    SkeletonFactory factory;
    EXPECT_THROW(factory.parse(bytes), SkeletalError);
    // A failed parse must not leave the factory holding half-loaded data.
    EXPECT_FALSE(factory.hasData());
}

TEST(ArmatureDisplay, SendsTheArmaturesEventsToItsListeners) {
    SkeletonFactory factory;
    auto view = makeDisplay(factory);
    std::vector<std::string> got;
    view->addEventListener("animationFrameEvent", [&](platform::events::Event& e) {
        auto* s = e.as<SkeletalEvent>();
        ASSERT_NE(s, nullptr);
        got.push_back(s->frameLabel());
        EXPECT_EQ(e.target(), view.get());
    });
    view->addEventListener(platform::events::Event::COMPLETE,
                           [&](platform::events::Event&) { got.push_back("done"); });
    view->armature()->animation().gotoAndPlay("swing", 1);
    // One advance of 2 s covers the whole 1 s animation, so both frame events and the completion
    // arrive in order within a single call.
    view->armature()->advanceTime(2);
    EXPECT_EQ(got, (std::vector<std::string>{"begin", "late", "done"}));

    // An armature that outlives its view no longer reaches it.
    auto armature = view->armature();
    view.reset();
    armature->animation().gotoAndPlay("swing", 1);
    armature->advanceTime(2);
    EXPECT_EQ(got.size(), 3u);
}

TEST(ArmatureDisplay, EveryNewPoseMarksTheNodeForRedrawing) {
    SkeletonFactory factory;
    auto view = makeDisplay(factory);
    view->armature()->animation().gotoAndPlay("idle");
    auto before = view->revision();
    view->armature()->advanceTime(0.1);
    EXPECT_GT(view->revision(), before);  // cached pictures of the node (filters) are redrawn
    before = view->revision();
    view->armature()->animation().stop();
    // A stopped armature gets no new pose from an advance, so the revision stays and cached
    // pictures remain usable.
    view->armature()->advanceTime(0.1);
    EXPECT_EQ(view->revision(), before);
}

TEST(ArmatureDisplay, AViewMayDropItselfFromItsOwnCompletion) {
    // A battle effect removes itself when its animation completes; that may free the last owner.
    SkeletonFactory factory;
    WorldClock clock;
    auto holder = std::make_shared<platform::display::Sprite>();
    auto view = makeDisplay(factory);
    holder->addChild(view);
    clock.add(view->armature());
    bool done = false;
    view->addEventListener(platform::events::Event::COMPLETE, [&](platform::events::Event&) {
        done = true;
        // The tree and the local variable both let go of the view while its event is still being
        // delivered, so the delivery may not depend on either of them to keep it alive.
        holder->removeChildren();
        view.reset();
    });
    view->armature()->animation().gotoAndPlay("swing", 1);
    // Swing completes after four steps of 0.25 s; the other six advance the clock with the view
    // already dropped.
    for (int i = 0; i < 10; ++i)
        clock.advanceTime(0.25);
    EXPECT_TRUE(done);
    // Nothing here takes the armature out of the clock, so a count of 0 shows that it went by
    // itself.
    EXPECT_EQ(clock.count(), 0u);
}
