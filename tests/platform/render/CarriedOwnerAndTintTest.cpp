// What a draw carried from the frame before takes on trust instead of reading it again: that its
// picture still lives while no picture has gone (setCarriedOwnerByGone), and that it is untinted
// when it was so (setCarriedTint). Checked against the whole redraw, each way of both, while
// pictures die, are made again where the old ones lay, and tints come and go.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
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

// The parameters: owners known alive by the count of pictures gone; carried tints taken as kept.
struct CarriedReads : ::testing::TestWithParam<std::tuple<bool, bool>> {
    TestHarness h{260, 170};
    RenderContext& ctx() { return h.backend().context(); }
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<std::shared_ptr<Bitmap>> pics, dots;
    std::uint32_t seed = 1;

    CarriedReads() {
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

TEST_P(CarriedReads, CarriedDrawsAreTheWholeRedraw) {
    const auto [byGone, tint] = GetParam();
    ctx().setCarriedOwnerByGone(byGone);
    ctx().setCarriedTint(tint);
    std::shared_ptr<BitmapData> loose;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing else", [] {}},
        // Each old picture freed before its new one is made: the new one may lie where it lay,
        // of the same size and version, under the same draw.
        {"pictures freed and made again in their place",
         [&] {
             for (std::size_t k = 0; k < pics.size(); ++k) {
                 pics[k]->setBitmapData(nullptr);
                 pictures[k].reset();
                 pictures[k] = striped(8, 6, seed++);
                 pics[k]->setBitmapData(pictures[k]);
             }
         }},
        {"a picture drawn nowhere freed",
         [&] {
             loose = striped(4, 4, seed++);
             loose.reset();
         }},
        {"tints put on the untinted and taken off the tinted",
         [&] {
             for (std::size_t k = 0; k < pics.size(); ++k)
                 pics[k]->setColorTransform(k % 3 == 0 ? ColorTransform() : ColorTransform(1, 0.5, 0.5, 0.7));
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
    ctx().setCarriedOwnerByGone(true);
    ctx().setCarriedTint(true);
}

INSTANTIATE_TEST_SUITE_P(EachWay, CarriedReads, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
