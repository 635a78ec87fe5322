#pragma once
// The frame as every shortcut of the walk off would draw it, for the render tests that hold a
// frame drawn from the walk before against it.

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/render/TestHarness.h"

namespace rendertest {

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
