// A patched row keeps its changed children's slices without their placement (the row's own): when
// the row is placed, tinted or clipped otherwise, then as before, the frames are the whole redraw.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// The parameter: whether rows are patched (setPatchRows).
struct RowPlacement : ::testing::TestWithParam<bool> {
    TestHarness h{320, 200};
    RenderContext& ctx() { return h.backend().context(); }
    std::shared_ptr<Sprite> frame = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> row = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> holders;

    RowPlacement() {
        h.stage().setBackgroundColor(0x203040);
        h.stage().addChild(frame);
        frame->addChild(row);
        row->setX(3);
        row->setY(5);
        for (int i = 0; i < 40; ++i) {
            auto holder = std::make_shared<Sprite>();
            holder->setX(4 + (i % 10) * 29.5);
            holder->setY(6 + (i / 10) * 41.25);
            auto pic = std::make_shared<Bitmap>(rendertest::striped(15 + i % 3, 13, std::uint32_t(i)));
            pic->setScaleX(1.2);
            holder->addChild(pic);
            row->addChild(holder);
            holders.push_back(holder);
        }
    }
    ~RowPlacement() override { ctx().setPatchRows(true); }
    // Two holders nudged to and fro: the row patched from its last walk.
    void nudge(int k) {
        holders[7]->setY(holders[7]->y() + (k % 2 ? -1 : 1));
        holders[22]->setX(holders[22]->x() + (k % 2 ? 0.5 : -0.5));
    }
};

TEST_P(RowPlacement, ARowPlacedOtherwiseBetweenPatchedFramesIsTheWholeRedraw) {
    const std::vector<std::pair<std::string, std::function<void(bool)>>> changes = {
        {"moved by whole pixels", [&](bool on) { row->setX(on ? 9 : 3); }},
        {"moved by part of a pixel", [&](bool on) { row->setY(on ? 5.4 : 5); }},
        {"scaled", [&](bool on) { row->setScaleY(on ? 0.9 : 1); }},
        {"tinted",
         [&](bool on) { row->setColorTransform(on ? ColorTransform(1, 0.5, 0.8) : ColorTransform()); }},
        {"half transparent", [&](bool on) { row->setAlpha(on ? 0.5 : 1); }},
        {"clipped by its parent",
         [&](bool on) {
             frame->setScrollRect(on ? std::optional<Rectangle>(Rectangle(0, 0, 250, 180)) : std::nullopt);
         }},
    };
    const bool patch = GetParam();
    ctx().setPatchRows(patch);
    const std::uint64_t before = ctx().patchedRows();
    int k = 0;
    // After the whole redraw: walked, patched twice, placed otherwise (a holder nudged too),
    // patched there, then back and patched, the frame compared there or while placed otherwise.
    const std::vector<std::vector<bool>> runs = {{false, false, false, true, true},
                                                 {false, false, false, true, true, false, false}};
    for (const auto& [what, change] : changes)
        for (const auto& run : runs) {
            SCOPED_TRACE(what + (run.back() ? ", compared while placed otherwise" : ", compared back"));
            for (const bool on : run) {
                nudge(k++);
                change(on);
                h.step(1);
            }
            const auto held = h.backend().capture();
            EXPECT_EQ(rendertest::differingPixels(*rendertest::wholeRedraw(h), *held), 0);
            change(false);
        }
    EXPECT_EQ(ctx().patchedRows() > before, patch);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RowPlacement, ::testing::Bool());

}  // namespace
