/*
 * Poses the fixture's small armature at chosen times and compares bones, slots and the draw list
 * with values worked out by hand. The pose tests share one path: gotoAndStop picks an animation
 * and a time, and the getters or draw then read the pose left behind. The last test covers the
 * factory instead: what it returns before a file is parsed, after a bad file and after its data is
 * released.
 */
#include "platform/skeletal/Armature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SkeletalFixture.h"
#include "platform/skeletal/SkeletalError.h"

using namespace platform::skeletal;

namespace {

// Compares only the translation of the bone's world matrix. The tolerance absorbs the rounding of
// the sines and cosines along the parent chain.
void expectOrigin(Armature& a, const char* bone, double x, double y) {
    const platform::display::Matrix& m = a.boneWorld(a.findBone(bone));
    EXPECT_NEAR(m.tx, x, 1e-9) << bone;
    EXPECT_NEAR(m.ty, y, 1e-9) << bone;
}

}  // namespace

TEST(Armature, BoneTransformsAtChosenTimes) {
    auto a = skeletal_fixture::build();
    ASSERT_TRUE(a);
    const double r = std::sqrt(0.5) * 20;  // 20 along a 45 degree arm
    struct Case {
        double time;
        double rootX, armRotation;
        double handX, handY;
    };
    // The root's x eases in from 100 to 200 over the first half second and returns evenly, while
    // the arm turns evenly to 90 degrees. At 0.25 the root is half way through its first key span,
    // so quadIn gives 0.5 * 0.5 = 0.25 and x is 125.
    const Case cases[] = {
        {0, 100, 0, 130, 50},
        {0.25, 125, 22.5, 125 + 10 + 20 * std::cos(std::numbers::pi / 8),
         50 + 20 * std::sin(std::numbers::pi / 8)},  // quadIn half way
        {0.5, 200, 45, 210 + r, 50 + r},
        {0.75, 150, 67.5, 160 + 20 * std::cos(3 * std::numbers::pi / 8),
         50 + 20 * std::sin(3 * std::numbers::pi / 8)},
        {1, 100, 90, 110, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ASSERT_TRUE(a->animation().gotoAndStop("swing", c.time));
        EXPECT_DOUBLE_EQ(a->boneLocal(a->findBone("root")).x, c.rootX);
        EXPECT_DOUBLE_EQ(a->boneLocal(a->findBone("root")).y, 50);  // not keyed: setup value
        EXPECT_DOUBLE_EQ(a->boneLocal(a->findBone("arm")).rotation, c.armRotation);
        // The root never turns, so the arm's origin stays 10 to its right whatever the arm's own
        // rotation.
        expectOrigin(*a, "arm", c.rootX + 10, 50);
        expectOrigin(*a, "hand", c.handX, c.handY);
    }
}

TEST(Armature, SlotColoursBlendWhileDisplaysAndOrderSwitchAtTheirKeys) {
    auto a = skeletal_fixture::build();
    const int lower = a->findSlot("lower");
    EXPECT_EQ(a->slotColour(lower), (SkeletonData::Colour{1, 1, 1, 0.5}));  // setup pose
    struct Case {
        double time;
        SkeletonData::Colour colour;
        int display;
        std::vector<int> order;
    };
    // Orders list slot indices from back to front, with "upper" 0 and "lower" 1. At 0.25 the
    // colour is midway between its keys while the display is still 0. The key at 0.5 carries z -2,
    // which puts "lower" behind; the key at 1 has no z, so the order returns.
    const Case cases[] = {
        {0, {1, 1, 1, 0}, 0, {0, 1}},   {0.25, {1, 0.5, 1, 0.5}, 0, {0, 1}},
        {0.5, {1, 0, 1, 1}, 1, {1, 0}}, {0.75, {1, 0.5, 1, 0.5}, 1, {1, 0}},
        {1, {1, 1, 1, 0}, -1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        a->animation().gotoAndStop("swing", c.time);
        EXPECT_EQ(a->slotColour(lower), c.colour);
        EXPECT_EQ(a->slotDisplay(lower), c.display);
        EXPECT_EQ(a->drawOrder(), c.order);
    }
    // An animation that keys nothing shows the setup pose.
    a->animation().gotoAndStop("idle", 0.2);
    EXPECT_EQ(a->slotColour(lower), (SkeletonData::Colour{1, 1, 1, 0.5}));
    expectOrigin(*a, "hand", 130, 50);
}

TEST(Armature, DrawsVisibleSlotsBackToFrontAtTheirPivots) {
    auto a = skeletal_fixture::build();
    std::vector<DrawItem> items;
    a->animation().gotoAndStop("swing", 0);
    a->draw(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].region->name, "box");
    EXPECT_DOUBLE_EQ(items[0].matrix.tx, 110);  // pivot (0, 2) sits on the arm's origin
    EXPECT_DOUBLE_EQ(items[0].matrix.ty, 48);
    EXPECT_EQ(items[1].slot, a->findSlot("lower"));
    // A fully transparent slot still yields an item; only display -1 leaves a slot out.
    EXPECT_DOUBLE_EQ(items[1].colour.a, 0);

    items.clear();
    a->animation().gotoAndStop("swing", 0.5);
    a->draw(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].region->name, "dot");                     // swapped display, moved to the back
    // The dot is 4 by 4 and names no pivot, so its middle must land on the hand's origin.
    const auto centre = items[0].matrix.transformPoint({2, 2});  // the dot's default pivot
    const double x = centre.x, y = centre.y;
    EXPECT_NEAR(x, 210 + std::sqrt(0.5) * 20, 1e-9);
    EXPECT_NEAR(y, 50 + std::sqrt(0.5) * 20, 1e-9);

    items.clear();
    a->animation().gotoAndStop("swing", 1);
    a->draw(items);
    EXPECT_EQ(items.size(), 1u);  // the lower slot is hidden
}

TEST(SkeletonFactory, BuildsByNameAndKeepsDataForBuiltArmatures) {
    SkeletonFactory factory;
    int ready = 0;
    factory.setTextureReadyHandler([&] { ++ready; });
    EXPECT_EQ(factory.buildArmature("arm"), nullptr);
    factory.parse(skeletal_fixture::file());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(factory.buildArmature("leg"), nullptr);
    auto a = factory.buildArmature("arm");
    ASSERT_TRUE(a);
    EXPECT_FALSE(factory.atlasPicture().empty());

    // These bytes do not begin with a PNG signature, so parse throws before the ready handler can
    // run again.
    std::vector<std::uint8_t> junk(100, 7);
    EXPECT_THROW(factory.parse(junk), SkeletalError);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(factory.hasData());  // the earlier file stays

    factory.release(true);
    EXPECT_FALSE(factory.hasData());
    EXPECT_TRUE(factory.atlasPicture().empty());
    // The armature must own a share of what it needs, because the factory has already let go of
    // its data and picture.
    EXPECT_TRUE(a->animation().gotoAndPlay("swing"));
    a->advanceTime(0.5);
    std::vector<DrawItem> items;
    a->draw(items);
    EXPECT_EQ(items.size(), 2u);
}
