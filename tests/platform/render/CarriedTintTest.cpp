// Tinted and untinted scaled pictures side by side, drawn again from the copies carried from the
// frame before (setCarryCopies): checked against the whole redraw both ways while tints go from
// the one to the other, pictures die and are made again where the old ones lay.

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
using rendertest::striped;

namespace {

// The parameter: whether copies are carried from frame to frame.
struct CarriedTints : ::testing::TestWithParam<bool> {
    TestHarness h{260, 170};
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<std::shared_ptr<Bitmap>> pics, dots;
    std::uint32_t seed = 1;

    CarriedTints() {
        h.stage().setBackgroundColor(0x102030);
        auto crowd = std::make_shared<Sprite>();
        h.stage().addChild(crowd);
        rendertest::addCrowd(*crowd, striped(6, 4, 7), 40, 10.1, 11.7);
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
    // Carried on the first two frames, changed on the third, carried again on the fourth.
    rendertest::checkCarried(h, dots, changes, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothWays, CarriedTints, ::testing::Bool());

}  // namespace
