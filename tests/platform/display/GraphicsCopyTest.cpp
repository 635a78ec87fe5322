#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"

using namespace platform::display;

namespace {

// What a reader of the fills sees, to compare one set of graphics before and after.
struct Seen {
    std::vector<std::uint32_t> colors;
    std::vector<bool> nonZero;
    std::vector<std::vector<std::size_t>> points;  // per fill, per contour
    bool operator==(const Seen&) const = default;
};

Seen seen(const Graphics& g) {
    Seen s;
    for (const auto& p : g.paths()) {
        s.colors.push_back(p.fill.color);
        s.nonZero.push_back(p.nonZero);
        auto& counts = s.points.emplace_back();
        for (const auto& c : p.contours)
            counts.push_back(c.size());
    }
    return s;
}

// A sign as the game copies it onto many nodes, left with its last fill open.
Graphics sign() {
    Graphics g;
    g.beginFill(0xfff4d0);
    g.drawCircle(0, -22, 20);
    g.endFill();
    g.beginFill(0xb07840);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    return g;
}

// Copies share their fills until one draws: whatever either side draws afterwards, the other
// reads what it held, and the side that drew reads its change.
TEST(GraphicsCopyTest, ACopyAndItsOriginalDrawApart) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
    } cases[] = {
        {"a new fill", [](Graphics& g) { g.beginFill(0x3caa3c), g.drawRect(0, 0, 5, 5); }},
        {"the open fill goes on", [](Graphics& g) { g.lineTo(10, 10); }},
        {"a new contour in the open fill", [](Graphics& g) { g.moveTo(4, 4), g.lineTo(8, 4); }},
        {"a path of another winding",
         [](Graphics& g) {
             g.drawPath({1, 2}, {0, 0, 3, 3}, "nonZero");
         }},
        {"cleared", [](Graphics& g) { g.clear(); }},
        {"cleared, then drawn", [](Graphics& g) { g.clear(), g.beginFill(1), g.drawCircle(0, 0, 2); }},
    };
    for (const auto& c : cases)
        for (const bool drawOnCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (drawOnCopy ? " on the copy" : " on the original"));
            Graphics original = sign();
            Graphics copy = original;
            const Seen before = seen(original);
            ASSERT_EQ(seen(copy), before);
            Graphics& drawn = drawOnCopy ? copy : original;
            const Graphics& other = drawOnCopy ? original : copy;
            Graphics alone = sign();
            c.draw(alone);
            c.draw(drawn);
            EXPECT_EQ(seen(other), before);
            EXPECT_EQ(seen(drawn), seen(alone));
            EXPECT_EQ(drawn.empty(), alone.empty());
            EXPECT_FALSE(other.empty());
        }
}

// A copy assigned over graphics that were drawn replaces them, and a moved-from one is empty.
TEST(GraphicsCopyTest, AssignedAndMovedGraphics) {
    const Graphics original = sign();
    Graphics target;
    target.beginFill(0x123456);
    target.drawRect(0, 0, 1, 1);
    target = original;
    EXPECT_EQ(seen(target), seen(original));
    Graphics moved = std::move(target);
    EXPECT_EQ(seen(moved), seen(original));
    moved.lineTo(3, 3);
    EXPECT_NE(seen(moved), seen(original));
    EXPECT_EQ(seen(original), seen(sign()));
}

}  // namespace
