// Scaled pictures drawn again from the copy carried from the frame before (setCarryCopies), each
// way a copy is laid onto the screen, checked against the whole redraw while their pictures
// change, go and come between the frames.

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

namespace {

// Opaque rows, a clear corner and a half-transparent column: a copy with runs of every kind.
std::shared_ptr<BitmapData> runs(int w, int h, std::uint32_t seed) {
    auto b = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        b->fillRect(Rectangle(y < 3 ? 3 : 0, y, w - (y < 3 ? 3 : 0), 1),
                    0xff000000u | ((seed * 2654435761u + std::uint32_t(y) * 40503u) & 0xffffff));
    b->fillRect(Rectangle(w / 2, 0, 1, h), 0x80ffffffu);
    return b;
}

// One scaled picture of each way its copy is drawn: blended in place, copied whole across the
// screen's edge or smoothed (by our blit, or by SDL's where a tint modulates it).
struct Way {
    const char* what;
    double x, y, sx, sy;
    bool smoothing;
    ColorTransform ct;
};
const Way kWays[] = {
    {"inside the screen", 60, 40, 1.5, 1.25, false, ColorTransform()},
    {"inside, tinted", 120, 40, 1.75, 1.5, false, ColorTransform(0.5, 1, 0.75, 0.8)},
    {"across the left edge", -6, 110, 1.5, 1.5, false, ColorTransform()},
    {"smoothed", 180, 110, 1.25, 1.75, true, ColorTransform()},
    {"across the bottom edge, see-through", 240, 186, 2, 1.5, false, ColorTransform(1, 1, 1, 0.6)},
};

// The parameter: whether copies are carried from frame to frame.
struct CarriedCopies : ::testing::TestWithParam<bool> {
    TestHarness h{320, 200};
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<std::shared_ptr<Bitmap>> pics, dots;

    CarriedCopies() {
        h.stage().setBackgroundColor(0x203040);
        auto crowd = std::make_shared<Sprite>();
        h.stage().addChild(crowd);
        rendertest::addCrowd(*crowd, runs(6, 5, 1), 60, 13.1, 13.7);
        for (std::size_t k = 0; k < std::size(kWays); ++k) {
            const Way& w = kWays[k];
            pictures.push_back(runs(14, 12, std::uint32_t(k) + 2));
            auto pic = std::make_shared<Bitmap>(pictures.back(), "auto", w.smoothing);
            pic->setX(w.x);
            pic->setY(w.y);
            pic->setScaleX(w.sx);
            pic->setScaleY(w.sy);
            pic->setColorTransform(w.ct);
            crowd->addChild(pic);
            pics.push_back(pic);
        }
        // A dot over each, moved every frame: each picture is drawn again in a changed area.
        for (const Way& w : kWays) {
            auto dot = std::make_shared<Bitmap>(runs(3, 3, 9));
            dot->setX(w.x + 8);
            dot->setY(w.y + 4);
            crowd->addChild(dot);
            dots.push_back(dot);
        }
    }
};

TEST_P(CarriedCopies, DrawsFromCarriedCopiesAreTheWholeRedraw) {
    std::uint32_t seed = 50;
    std::vector<std::shared_ptr<BitmapData>> gone;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing else", [] {}},
        {"every picture drawn into",
         [&] {
             for (auto& p : pictures)
                 p->fillRect(Rectangle(4, 3, 5, 4), 0xc0ff8020u);
         }},
        {"every picture put for a new one of its size, the old ones freed",
         [&] {
             for (std::size_t k = 0; k < pics.size(); ++k) {
                 pictures[k] = runs(14, 12, ++seed);
                 pics[k]->setBitmapData(pictures[k]);
             }
         }},
        {"two pictures swapped, both kept",
         [&] {
             std::swap(pictures[0], pictures[2]);
             pics[0]->setBitmapData(pictures[0]);
             pics[2]->setBitmapData(pictures[2]);
         }},
        {"a picture shared by two, then drawn into",
         [&] {
             pictures[3] = pictures[1];
             pics[3]->setBitmapData(pictures[3]);
             pictures[1]->setPixel32(6, 6, 0xff00ff00u);
         }},
    };
    // Drawn from the copies on the first two frames (carried on the second), changed on the third.
    rendertest::checkCarried(h, dots, changes, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothWays, CarriedCopies, ::testing::Bool());

}  // namespace
