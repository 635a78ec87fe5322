/*
 * Recolours a rectangle of pixels by running the straight-alpha channels of each through the
 * matrix. apply reads the source as 32-bit pixels and skips those that would land outside dest.
 * cacheKey writes the same matrix out as text, to tell cached results apart.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace platform::display {

// The identity: each row of five has its 1 on its own channel and offset 0.
ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

void ColorMatrixFilter::apply(const BitmapData& source, const Rectangle& sourceRect, BitmapData& dest,
                              const Point& destPoint) const {
    Rectangle sr = sourceRect.intersection(source.rect());
    // Taken before the source's pixels, since this call can give dest a new block, which a source
    // that is dest must then read.
    auto& out = dest.mutablePixels();
    const auto& in = source.pixels();
    int dx0 = int(std::round(destPoint.x)), dy0 = int(std::round(destPoint.y));
    for (int y = 0; y < int(sr.height); ++y) {
        int dy = dy0 + y;
        if (dy < 0 || dy >= dest.height()) continue;
        for (int x = 0; x < int(sr.width); ++x) {
            int dx = dx0 + x;
            if (dx < 0 || dx >= dest.width()) continue;
            std::uint32_t p = in[static_cast<std::size_t>(int(sr.y) + y) * source.width() + int(sr.x) + x];
            double c[4] = {double((p >> 16) & 0xff), double((p >> 8) & 0xff), double(p & 0xff),
                           double(p >> 24)};
            std::uint32_t o[4];
            for (int k = 0; k < 4; ++k) {
                const double* m = &matrix[static_cast<std::size_t>(k) * 5];
                double v = m[0] * c[0] + m[1] * c[1] + m[2] * c[2] + m[3] * c[3] + m[4];
                // The cast truncates, so adding 0.5 rounds: 99.6 gives 100, and -3 gives 0.
                o[k] = static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0));
            }
            out[static_cast<std::size_t>(dy) * dest.width() + dx] =
                (o[3] << 24) | (o[0] << 16) | (o[1] << 8) | o[2];
        }
    }
}

std::string ColorMatrixFilter::cacheKey() const {
    std::string k = "cm";
    for (double v : matrix)
        k += ":" + std::to_string(v);
    return k;
}

}  // namespace platform::display
