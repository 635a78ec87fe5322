#pragma once
// For the render tests that hold a frame drawn from the walk before against the frame as every
// shortcut of the walk off would draw it, and the pictures they show.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Sprite.h"
#include "platform/render/TestHarness.h"

namespace rendertest {

// Rows of two pixels in colours of the seed, a half-transparent column through them.
inline std::shared_ptr<platform::display::BitmapData> striped(int w, int h, std::uint32_t seed) {
    auto b = platform::display::BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; y += 2)
        b->fillRect(platform::display::Rectangle(0, y, w, 2),
                    0xff000000u | ((seed * 97 + std::uint32_t(y) * 40503u) & 0xffffff));
    b->fillRect(platform::display::Rectangle(w / 2, 0, 1, h), 0x80ffffffu);
    return b;
}

inline int differingPixels(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

// A screenshot drawn whole, every child walked; the frame after it walks them again.
inline std::shared_ptr<platform::display::BitmapData> wholeRedraw(platform::render::TestHarness& h) {
    auto& ctx = h.backend().context();
    ctx.setCullSubtrees(false);
    h.backend().setDrawUnchanged(true);
    auto shot = h.screenshot();
    ctx.setCullSubtrees(true);
    h.backend().setDrawUnchanged(false);
    return shot;
}

// A row of holders on the stage, each holding a picture: a container of many, patched from its
// last walk when a few of them change.
struct HolderRow {
    HolderRow() {
        h.stage().setBackgroundColor(0x304050);
        h.stage().addChild(row);
    }
    platform::render::TestHarness h{320, 200};
    platform::display::RenderContext& ctx() { return h.backend().context(); }
    std::shared_ptr<platform::display::Sprite> row = std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<platform::display::Sprite>> holders;
    std::vector<std::shared_ptr<platform::display::Bitmap>> pics;
    // 48 holders in rows of 12, each holding the pictures of `shared` in turn, each picture
    // placed in its holder by `place`.
    void addHolders(const std::vector<std::shared_ptr<platform::display::BitmapData>>& shared,
                    const std::function<void(platform::display::Bitmap&)>& place) {
        for (int i = 0; i < 48; ++i) {
            auto holder = std::make_shared<platform::display::Sprite>();
            holder->setX(6 + (i % 12) * 25.5);
            holder->setY(8 + (i / 12) * 44.25);
            auto pic = std::make_shared<platform::display::Bitmap>(shared[std::size_t(i) % shared.size()]);
            place(*pic);
            holder->addChild(pic);
            row->addChild(holder);
            holders.push_back(holder);
            pics.push_back(pic);
        }
    }
};

// 240 copies of `small` scaled by 1.5 x 1.25 in rows of 24 from (0, y0), `dx` and `dy` apart: far
// more draws than a few changed areas, so that the list is drawn draw by draw, each into the
// areas it meets.
inline void addCrowd(platform::display::Sprite& parent,
                     const std::shared_ptr<platform::display::BitmapData>& small, double y0, double dx,
                     double dy) {
    for (int i = 0; i < 240; ++i) {
        auto pic = std::make_shared<platform::display::Bitmap>(small);
        pic->setX((i % 24) * dx);
        pic->setY(y0 + (i / 24) * dy);
        pic->setScaleX(1.5);
        pic->setScaleY(1.25);
        parent.addChild(pic);
    }
}

// Four frames for each change, each dot moved a pixel aside every frame and the change made on the
// third: each frame drawn in changed areas and held against the whole redraw.
inline void checkChanges(platform::render::TestHarness& h,
                         const std::vector<std::shared_ptr<platform::display::Bitmap>>& dots,
                         const std::vector<std::pair<std::string, std::function<void()>>>& changes) {
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        for (int k = 0; k < 4; ++k) {
            for (std::size_t i = 0; i < dots.size(); ++i)
                dots[i]->setX(dots[i]->x() + ((k + int(i)) % 2 ? 1 : -1));
            if (k == 2) change();
            h.step(1);
            EXPECT_GT(h.backend().context().stats().changedAreas, 0);
            EXPECT_EQ(differingPixels(*wholeRedraw(h), *h.backend().capture()), 0) << "frame " << k;
        }
    }
}

// checkChanges with copies carried from frame to frame or not (setCarryCopies), after three frames
// to settle: draws are carried in the first way only.
inline void checkCarried(platform::render::TestHarness& h,
                         const std::vector<std::shared_ptr<platform::display::Bitmap>>& dots,
                         const std::vector<std::pair<std::string, std::function<void()>>>& changes,
                         bool carried) {
    auto& ctx = h.backend().context();
    ctx.setCarryCopies(carried);
    h.step(3);
    const std::uint64_t before = ctx.carriedDraws();
    checkChanges(h, dots, changes);
    EXPECT_EQ(ctx.carriedDraws() > before, carried);
    ctx.setCarryCopies(true);
}

}  // namespace rendertest
