// A patched row's changed children, sprites holding pictures that move and change with them,
// against the whole redraw.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WholeRedraw.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"

using namespace platform::display;

namespace {

// The parameter: the row scaled by a fraction.
struct MovedChild : ::testing::TestWithParam<bool>, rendertest::HolderRow {
    std::vector<std::shared_ptr<BitmapData>> shared{
        rendertest::striped(14, 12, 1), rendertest::striped(10, 16, 2), rendertest::striped(12, 12, 3)};

    MovedChild() {
        // GetParam() is the bool of this run. When true, a move of 3 units in the row spans 3 *
        // 0.7314 = 2.1942 units across in the row's parent, so even whole steps land on fractions.
        if (GetParam()) {
            row->setScaleX(0.7314);
            row->setScaleY(0.6183);
            row->setX(3.37);
        }
        // Its picture off its corner, as a walker's stands on its feet.
        addHolders(shared, [](Bitmap& pic) {
            pic.setX(-4.5);
            pic.setY(-3.25);
        });
        // One holding two pictures, one holding a shape beside its picture.
        auto second = std::make_shared<Bitmap>(shared[2]);
        // holders is filled by addHolders above, so the indexing here must come after it; the
        // cases need at least 32 holders.
        second->setX(5.5);
        holders[30]->addChild(second);
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0xc08020);
        shape->graphics().drawRect(0, 0, 6, 5);
        holders[31]->addChild(shape);
        // own is declared below, yet it is already built: member initialisers run before the
        // constructor's body. The picture needs data apart from shared, since a case writes pixels
        // into it.
        pics[16]->setBitmapData(own);
    }
    // The picture of one holder alone.
    std::shared_ptr<BitmapData> own = rendertest::striped(13, 11, 9);
};

TEST_P(MovedChild, MovedHoldersAreTheWholeRedraw) {
    struct Case {
        std::string what;
        std::function<void(int)> frame;  // the frame's moves and changes, by its number
    };
    // Each frame function is called with 0 to 11, in pairs: the even number right after a whole
    // redraw, the odd one next. The top case uses this: its y is 2.75, -40.5, -40.5, 2.75 for 0 to
    // 3, so the holder leaves or returns on the odd frame.
    const std::vector<Case> cases = {
        {"by fractions of a unit", [&](int f) { holders[3]->setX(holders[3]->x() + 0.37 + f * 0.11); }},
        {"by whole units, both ways",
         [&](int f) {
             // Even numbers add 3 and odd ones take 2 away, so the holder drifts by 1 a pair.
             holders[7]->setX(holders[7]->x() + (f % 2 ? -2 : 3));
             holders[8]->setY(holders[8]->y() + 1);
         }},
        {"across the target's right edge, off it and back onto it",
         [&](int f) { holders[11]->setX(300 + (f % 4) * 9.3 - (f > 3 ? 30 : 0)); }},
        {"off the top and back", [&](int f) { holders[2]->setY((f + 1) / 2 % 2 ? -40.5 : 2.75); }},
        {"its picture moved too",
         [&](int f) {
             holders[14]->setX(holders[14]->x() + 1.6);
             pics[14]->setY(pics[14]->y() + 0.75 * f);
         }},
        {"its picture given another",
         [&](int f) {
             holders[15]->setY(holders[15]->y() + 1.3);
             // The index runs 0, 1, 2, 0, so no two calls in a row give the same data.
             pics[15]->setBitmapData(shared[std::size_t(f % 3)]);
         }},
        {"its picture drawn into",
         [&](int f) {
             holders[16]->setX(holders[16]->x() - 1.45);
             // The column stays within 0 to 9, inside the 13 wide picture; calls 10 and 11 write
             // columns 0 and 1 again with the same colour.
             own->setPixel32(f % 10, 2, 0xff00ff00);
         }},
        {"its picture half see-through, then hidden",
         [&](int f) {
             holders[17]->setX(holders[17]->x() + 2.2);
             pics[17]->setAlpha(0.5);
             // First true at 3, an odd number, so the hiding falls on the second frame of a pair.
             if (f > 2) pics[17]->setVisible(false);
         }},
        {"its picture tinted",
         [&](int) {
             holders[18]->setY(holders[18]->y() - 1.7);
             ColorTransform red;
             red.redOffset = 60;
             pics[18]->setColorTransform(red);
         }},
        {"the holder half see-through, then clear",
         [&](int f) {
             holders[19]->setX(holders[19]->x() + 1.9);
             holders[19]->setAlpha(f > 2 ? 0 : 0.4);
         }},
        {"the holder tinted",
         [&](int) {
             holders[20]->setX(holders[20]->x() + 2.4);
             ColorTransform blue;
             blue.blueMultiplier = 0.3;
             holders[20]->setColorTransform(blue);
         }},
        {"the holder drawing a fill of its own",
         [&](int f) {
             holders[21]->setY(holders[21]->y() + 1.1);
             // Without the clear, the earlier fills would stay under the new one, which widens
             // from 5 to 16.
             holders[21]->graphics().clear();
             holders[21]->graphics().beginFill(0x20c0c0);
             holders[21]->graphics().drawRect(0, 0, 5 + f, 4);
         }},
        {"a holder of two pictures", [&](int) { holders[30]->setX(holders[30]->x() + 1.75); }},
        {"a holder of a shape beside its picture", [&](int) { holders[31]->setX(holders[31]->x() + 1.75); }},
    };
    h.step(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so that patches counted in an earlier case can't satisfy the
        // check at the end of this one.
        const std::uint64_t rows = ctx().patchedRows();
        for (int f = 0; f < 6; ++f) {
            // The frame after the whole redraw walks the row; the next one is patched (or given
            // again whole, where the moves kept their pixels).
            c.frame(2 * f);
            h.step(1);
            c.frame(2 * f + 1);
            h.step(1);
            // Captured before wholeRedraw, which works on the same harness and would otherwise
            // replace the pixels under test.
            const auto held = h.backend().capture();
            ASSERT_EQ(rendertest::differingPixels(*rendertest::wholeRedraw(h), *held), 0) << "frame " << f;
        }
        EXPECT_GT(ctx().patchedRows(), rows);
    }
}

INSTANTIATE_TEST_SUITE_P(RowScaledOrNot, MovedChild, ::testing::Bool());

}  // namespace
