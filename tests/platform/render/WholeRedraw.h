#pragma once
// For the render tests that hold a frame drawn from the walk before against the frame as every
// shortcut of the walk off would draw it, and the pictures they show.

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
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

}  // namespace rendertest
