// A draw carried from the frame before untinted is drawn untinted without reading its listed tint
// (setCarriedTint): checked against the whole redraw both ways, tinted and untinted pictures side
// by side, while tints come and go, pictures die and are made again where the old ones lay.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WholeRedraw.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

using namespace platform::display;
using platform::render::TestHarness;
using rendertest::differingPixels;
using rendertest::striped;

namespace {

// The parameter: whether a carried draw's tint is taken as it was.
struct CarriedTints : ::testing::TestWithParam<bool> {
    TestHarness h{260, 170};
    RenderContext& ctx() { return h.backend().context(); }
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<std::shared_ptr<Bitmap>> pics, dots;
    std::uint32_t seed = 1;

    CarriedTints() {
        h.stage().setBackgroundColor(0x102030);
        auto crowd = std::make_shared<Sprite>();
        h.stage().addChild(crowd);
        // Far more draws than changed areas: drawn draw by draw, each into the areas it meets.
        const auto small = striped(6, 4, 7);
        for (int i = 0; i < 240; ++i) {
            auto pic = std::make_shared<Bitmap>(small);
            pic->setX((i % 24) * 10.1);
            pic->setY(40 + (i / 24) * 11.7);
            pic->setScaleX(1.5);
            pic->setScaleY(1.25);
            crowd->addChild(pic);
        }
        // Pictures of their own, every other one tinted, each with a dot over it moved every
        // frame: each is drawn again in a changed area.
        for (int k = 0; k < 8; ++k) {
            pictures.push_back(striped(10, 8, seed++));
            auto pic = std::make_shared<Bitmap>(pictures.back());
            pic->setX(8 + k * 28.6);
            pic->setY(k % 2 ? 12 : 130);
            pic->setScaleX(1.5);
            pic->setScaleY(1.75);
            if (k % 2) pic->setColorTransform(kTint);
            crowd->addChild(pic);
            pics.push_back(pic);
            auto dot = std::make_shared<Bitmap>(striped(2, 2, 99));
            dot->setX(pic->x() + 6);
            dot->setY(pic->y() + 4);
            crowd->addChild(dot);
            dots.push_back(dot);
        }
    }
    static inline const ColorTransform kTint{0.5, 1, 0.75, 0.8};
};

TEST_P(CarriedTints, CarriedDrawsAreTheWholeRedraw) {
    ctx().setCarriedTint(GetParam());
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing else", [] {}},
        // Each old picture freed before its new one is made: the new one may lie where it lay,
        // of the same size and version, under the same draw.
        {"pictures freed and made again in their place",
         [&] {
             for (std::size_t k = 0; k < pics.size(); ++k) {
                 pics[k]->setBitmapData(nullptr);
                 pictures[k].reset();
                 pictures[k] = striped(10, 8, seed++);
                 pics[k]->setBitmapData(pictures[k]);
             }
         }},
        {"tints put on the untinted and taken off the tinted",
         [&] {
             for (std::size_t k = 0; k < pics.size(); ++k)
                 pics[k]->setColorTransform(k % 2 ? ColorTransform() : kTint);
         }},
        {"every picture drawn into",
         [&] {
             for (auto& p : pictures)
                 p->fillRect(Rectangle(2, 1, 4, 3), 0xe0ff8020u);
         }},
    };
    h.step(3);
    const std::uint64_t before = ctx().carriedDraws();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Carried on the first two frames, changed on the third, carried again on the fourth.
        for (int k = 0; k < 4; ++k) {
            for (std::size_t i = 0; i < dots.size(); ++i)
                dots[i]->setX(dots[i]->x() + ((k + int(i)) % 2 ? 1 : -1));
            if (k == 2) change();
            h.step(1);
            EXPECT_GT(ctx().stats().changedAreas, 0);
            EXPECT_EQ(differingPixels(*rendertest::wholeRedraw(h), *h.backend().capture()), 0)
                << "frame " << k;
        }
    }
    EXPECT_GT(ctx().carriedDraws(), before);
    ctx().setCarriedTint(true);
}

INSTANTIATE_TEST_SUITE_P(BothWays, CarriedTints, ::testing::Bool());

}  // namespace
