// A patched row's still children checked by the pictures the row shows, read once each, against
// the whole redraw.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WholeRedraw.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

using namespace platform::display;

namespace {

// The parameter: whether the row's pictures are read once each (setRowPixels).
struct RowPictures : ::testing::TestWithParam<bool>, rendertest::HolderRow {
    // Four pictures shared by the 48 holders of a container of many.
    std::vector<std::shared_ptr<BitmapData>> shared{
        rendertest::striped(14, 12, 1), rendertest::striped(10, 16, 2), rendertest::striped(12, 12, 3),
        rendertest::striped(16, 9, 4)};

    RowPictures() {
        addHolders(shared, [](Bitmap& pic) { pic.setScaleX(1.25); });
    }
    // A picture held as a member of another object: no shared pointer of its own to watch it by.
    struct Holding {
        BitmapData data{9, 11, true, 0xff20c040};
    };
    std::shared_ptr<Holding> holding = std::make_shared<Holding>();
    std::shared_ptr<BitmapData> member() { return {holding, &holding->data}; }
};

TEST_P(RowPictures, StillChildrenWhosePicturesChangedOrWentAreTheWholeRedraw) {
    // Each frame two holders move; the case's change comes with them in the last two.
    std::uint32_t seed = 100;
    std::vector<std::shared_ptr<BitmapData>> kept;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing else", [] {}},
        {"a shared picture drawn into", [&] { shared[1]->setPixel32(3, 4, 0xff00ff00); }},
        {"a moved holder's picture put for a new one, the old one freed",
         [&] {
             pics[5]->setBitmapData(rendertest::striped(11, 13, ++seed));
             pics[17]->setBitmapData(rendertest::striped(9, 9, ++seed));
         }},
        {"more pictures than the row keeps, twelve holders given new ones twice, the old ones kept",
         [&] {
             for (std::size_t i = 0; i < 12; ++i) {
                 kept.push_back(pics[i * 4 + 1]->bitmapData());
                 pics[i * 4 + 1]->setBitmapData(rendertest::striped(8, 8 + int(i % 3), ++seed));
             }
         }},
        {"a still holder's picture drawn into after the one before was freed",
         [&] { shared[3]->setPixel32(1, 1, 0xffff0000); }},
        {"a still holder given a picture that is a member of another object",
         [&] { pics[8]->setBitmapData(member()); }},
        {"that picture drawn into", [&] { member()->setPixel32(2, 2, 0xff0000ff); }},
        // Last: its holders draw nothing after it, and the row is walked from then on.
        {"a shared picture disposed", [&] { shared[2]->dispose(); }},
    };
    const bool byPictures = GetParam();
    ctx().setRowPixels(byPictures);
    h.step(3);
    const std::uint64_t before = ctx().rowsByPictures();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The first frame after the whole redraw walks the row; the next is patched.
        for (int k = 0; k < 4; ++k) {
            holders[5]->setY(holders[5]->y() + (k % 2 ? -1 : 1));
            holders[17]->setX(holders[17]->x() + (k % 2 ? 1 : -1));
            if (k > 1) change();
            const std::uint64_t rows = ctx().patchedRows();
            h.step(1);
            if (k == 1) {
                EXPECT_EQ(ctx().patchedRows(), rows + 1);
            }
        }
        const auto held = h.backend().capture();
        EXPECT_EQ(rendertest::differingPixels(*rendertest::wholeRedraw(h), *held), 0);
    }
    EXPECT_EQ(ctx().rowsByPictures() > before, byPictures);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RowPictures, ::testing::Bool());

}  // namespace
