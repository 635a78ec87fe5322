#pragma once
// The frame a shortcut drew checked against the whole redraw: that redraw, and the pixels two
// frames differ in.

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/render/TestHarness.h"

namespace rendertest {

inline int differing(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

// The whole redraw, every shortcut of the walk off.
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
