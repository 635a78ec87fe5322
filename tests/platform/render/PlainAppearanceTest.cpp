// A node whose appearance is plain (no colour transform, filters, mask or scroll rectangle, not a
// mask itself) is drawn from its placement, alpha and visibility alone. Every setter of those
// things has to keep that mark right, or the node draws as if they were not there.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

using namespace platform::display;
using platform::render::TestHarness;

namespace {

// Opaque ARGB, the form getPixel32 returns. The fills below take the same colours without the
// alpha byte, so a sampled pixel has to be compared with these and not with a bare 0xff0000.
constexpr std::uint32_t kBlack = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

std::shared_ptr<Shape> filled(std::uint32_t rgb, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// A red square over a wider blue strip, on black; a spare shape off the stage to mask with.
struct Scene {
    TestHarness h{64, 64};
    std::shared_ptr<Sprite> node = std::make_shared<Sprite>();
    // The sizes decide what each sampled pixel sees: (30, 30) is below the 20 high strip, and (45,
    // 10) is right of the 40 wide square but still inside the 50 wide strip.
    std::shared_ptr<Shape> strip = filled(0x0000ff, 50, 20);
    std::shared_ptr<Shape> spare = filled(0x00ff00, 40, 15);
    Scene() {
        h.stage().setBackgroundColor(0);
        node->graphics().beginFill(0xff0000);
        node->graphics().drawRect(0, 0, 40, 40);
        node->graphics().endFill();
        // Later children are drawn over earlier ones, so the strip goes in first and the square
        // hides it where they overlap.
        h.stage().addChild(strip);
        h.stage().addChild(node);
    }
};

struct Case {
    std::string name;
    std::function<void(Scene&)> change;
    // The strip has its own expected mark because setMask affects two nodes: the one that is
    // masked and the one that serves as the mask.
    bool nodePlain, stripPlain;
    // Pixels at (10, 10) inside both, (30, 30) inside the square only, (45, 10) on the strip only;
    // nullopt: not looked at.
    std::optional<std::uint32_t> inBoth, inSquare, onStrip;
};

// GoogleTest finds this function by argument type and prints the name with a failing parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Multipliers come first, then offsets: the three colours are multiplied by 0, green gains 255 and
// alpha is kept, so red 0xffff0000 becomes 0xff00ff00.
const ColorTransform kGreenTint(0, 0, 0, 1, 0, 255, 0, 0);

class PlainAppearance : public ::testing::TestWithParam<Case> {};

TEST_P(PlainAppearance, FollowsEverySetterAndDrawsWhatTheNodeHas) {
    const Case& c = GetParam();
    Scene s;
    c.change(s);
    // Both marks are read before the screenshot, so they show what the setters left behind and not
    // something that drawing might have refreshed.
    EXPECT_EQ(s.node->plainAppearance(), c.nodePlain);
    EXPECT_EQ(s.strip->plainAppearance(), c.stripPlain);
    const auto shot = s.h.screenshot();
    ASSERT_TRUE(shot);
    if (c.inBoth) {
        EXPECT_EQ(shot->getPixel32(10, 10), *c.inBoth);
    }
    if (c.inSquare) {
        EXPECT_EQ(shot->getPixel32(30, 30), *c.inSquare);
    }
    if (c.onStrip) {
        EXPECT_EQ(shot->getPixel32(45, 10), *c.onStrip);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Setters, PlainAppearance,
    ::testing::Values(
        Case{"Untouched", [](Scene&) {}, true, true, kRed, kRed, kBlue},
        Case{"Tinted", [](Scene& s) { s.node->setColorTransform(kGreenTint); }, false, true, kGreen, kGreen,
             kBlue},
        Case{"TintTakenBack",
             [](Scene& s) {
                 s.node->setColorTransform(kGreenTint);
                 s.node->setColorTransform(ColorTransform());
             },
             true, true, kRed, kRed, kBlue},
        Case{"Transparent", [](Scene& s) { s.node->setAlpha(0); }, true, true, kBlue, kBlack, kBlue},
        Case{"Filtered", [](Scene& s) { s.node->setFilters({std::make_shared<GlowFilter>(0x00ff00)}); },
             false, true, kRed, kRed, std::nullopt},
        Case{"FiltersTakenOff",
             [](Scene& s) {
                 s.node->setFilters({std::make_shared<GlowFilter>(0x00ff00)});
                 s.node->setFilters({});
             },
             true, true, kRed, kRed, kBlue},
        Case{"MaskedByTheStrip", [](Scene& s) { s.node->setMask(s.strip); }, false, false, kRed, kBlack,
             kBlack},
        Case{"MaskTakenOff",
             [](Scene& s) {
                 s.node->setMask(s.strip);
                 s.node->setMask(nullptr);
             },
             true, true, kRed, kRed, kBlue},
        Case{"MaskSwapped",
             [](Scene& s) {
                 s.node->setMask(s.strip);
                 // The new mask has to release the old one: the strip is plain and drawn again,
                 // while the 40 x 15 spare now cuts away (30, 30).
                 s.node->setMask(s.spare);
             },
             false, true, kRed, kBlack, kBlue},
        Case{"StripTakenAsMaskByAnother",
             [](Scene& s) {
                 s.node->setMask(s.strip);
                 // A mask serves one node at a time. The spare takes the strip from the node,
                 // which is plain and whole again, but the strip stays a mask and is not drawn.
                 s.spare->setMask(s.strip);
             },
             true, false, kRed, kRed, kBlack},
        Case{"MaskOwnerGone",
             [](Scene& s) {
                 // The owner lives only inside this lambda, so the strip's role as a mask has to
                 // end with it, before the marks are read.
                 auto owner = std::make_shared<Sprite>();
                 owner->setMask(s.strip);
             },
             true, true, kRed, kRed, kBlue},
        Case{"Scrolled", [](Scene& s) { s.node->setScrollRect(Rectangle(0, 0, 20, 20)); }, false, true, kRed,
             kBlack, kBlue},
        Case{"ScrollTakenOff",
             [](Scene& s) {
                 s.node->setScrollRect(Rectangle(0, 0, 20, 20));
                 s.node->setScrollRect(std::nullopt);
             },
             true, true, kRed, kRed, kBlue}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
