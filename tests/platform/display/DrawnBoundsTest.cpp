#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DrawnBounds.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace platform::display;

namespace {

struct Switches {
    bool nodeLink, quickLookup;
};

class DrawnBoundsTest : public ::testing::TestWithParam<Switches> {
  protected:
    void SetUp() override {
        drawn::setNodeLink(GetParam().nodeLink);
        drawn::setQuickLookup(GetParam().quickLookup);
    }
    void TearDown() override {
        drawn::setNodeLink(true);
        drawn::setQuickLookup(true);
    }
};

std::shared_ptr<Shape> square(double x, double y, double side) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00ff00);
    s->graphics().drawRect(0, 0, side, side);
    s->setX(x);
    s->setY(y);
    return s;
}

// Children taken off together, a range from the middle of many (their boxes kept in the parent)
// and then all: the parent's bounds are those of what is left, and its change mark moves.
TEST_P(DrawnBoundsTest, ChildrenTakenOffTogetherLeaveTheParentsBounds) {
    auto root = std::make_shared<Sprite>();
    for (int i = 0; i < 40; ++i)
        root->addChild(square(i * 10, 0, 1));
    ASSERT_NE(drawn::boundsOf(*root), nullptr);
    const auto before = drawn::markOf(*root).mark;
    drawn::beginWalk();
    root->removeChildren(20, 39);
    const Rectangle* left = drawn::boundsOf(*root);
    ASSERT_NE(left, nullptr);
    EXPECT_LT(left->right(), 200.5);
    EXPECT_GT(left->right(), 190);
    EXPECT_NE(drawn::markOf(*root).mark, before);
    root->removeChildren();
    left = drawn::boundsOf(*root);
    EXPECT_TRUE(!left || left->isEmpty());
}

// Enough nodes that the tables grow several times, going in a scattered order so that erasing
// shifts runs back: the records left are still found (same serial), new ones get serials never
// given before, and a change of a remaining shape's graphics still reaches its parent's bounds.
TEST_P(DrawnBoundsTest, RecordsLeftAreFoundAfterManyGo) {
    constexpr int kCount = 3000;
    auto root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < kCount; ++i)
        shapes.push_back(std::static_pointer_cast<Shape>(root->addChild(square(i % 100, i / 100, 1))));
    ASSERT_NE(drawn::boundsOf(*root), nullptr);
    std::vector<std::uint64_t> serials;
    for (const auto& s : shapes)
        serials.push_back(drawn::markOf(*s).serial);
    const std::uint64_t highest = *std::max_element(serials.begin(), serials.end());

    for (int k = 0; k < kCount; ++k) {
        const int i = int((std::int64_t(k) * 7919) % kCount);
        if (i % 3 == 0) continue;
        root->removeChild(shapes[std::size_t(i)].get());
        shapes[std::size_t(i)].reset();
    }
    for (int i = 0; i < kCount; i += 3)
        EXPECT_EQ(drawn::markOf(*shapes[std::size_t(i)]).serial, serials[std::size_t(i)]) << "shape " << i;

    std::vector<std::shared_ptr<Shape>> fresh;
    for (int i = 0; i < kCount / 2; ++i) {
        fresh.push_back(square(0, 0, 1));
        EXPECT_GT(drawn::markOf(*fresh.back()).serial, highest);
    }

    const Rectangle* before = drawn::boundsOf(*root);
    ASSERT_NE(before, nullptr);
    EXPECT_LT(before->width, 200);
    Shape& kept = *shapes[3];
    kept.graphics().drawRect(0, 0, 500, 500);
    const Rectangle* after = drawn::boundsOf(*root);
    ASSERT_NE(after, nullptr);
    EXPECT_GE(after->width, 500);
    EXPECT_GE(after->height, 500);
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, DrawnBoundsTest,
                         ::testing::Values(Switches{true, true}, Switches{true, false}, Switches{false, true},
                                           Switches{false, false}));

}  // namespace
