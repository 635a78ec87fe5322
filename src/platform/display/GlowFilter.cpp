/*
 * Takes the source's alpha as a mask, blurs it with repeated box passes, then mixes one colour
 * with the source according to the mask and writes the result over the target's pixels. The mask
 * covers just the clipped source rectangle, so an outer glow spreads only into transparent margin
 * inside that rectangle; extent() tells how much it can need. What lies outside counts as zero
 * while blurring.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::display {

namespace {

// One box-blur pass of radius r along rows (horizontal) or columns.
void boxBlur(std::vector<float>& a, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    std::vector<float> line(static_cast<std::size_t>(horizontal ? w : h));
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    // The divisor stays 2r+1 at the ends of a line, where values beyond it count as zero. With r =
    // 1 the row 0 1 0 becomes 1/3 1/3 1/3.
    float inv = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? a[static_cast<std::size_t>(l) * w + i]
                              : a[static_cast<std::size_t>(i) * w + l];
        };
        float sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += (i >= 0 && i < n) ? at(i) : 0;
        for (int i = 0; i < n; ++i) {
            // Results wait in `line` because the running sum still has to subtract the old values.
            // Moving the sum by one value in and one out makes the cost independent of the radius.
            line[static_cast<std::size_t>(i)] = sum * inv;
            int add = i + r + 1, drop = i - r;
            if (add < n) sum += at(add);
            if (drop >= 0) sum -= at(drop);
        }
        for (int i = 0; i < n; ++i)
            at(i) = line[static_cast<std::size_t>(i)];
    }
}

}  // namespace

int GlowFilter::extent() const {
    if (inner) return 0;
    // Each pass spreads by half the blur: 6 with quality 3 gives 9, plus 1 for the edge, so 10. An
    // inner glow never leaves the source's shape.
    double q = std::clamp(quality, 1, 15);
    return int(std::ceil(std::max(blurX, blurY) * q / 2.0)) + 1;
}

void GlowFilter::apply(const BitmapData& source, const Rectangle& sourceRect, BitmapData& dest,
                       const Point& destPoint) const {
    Rectangle sr = sourceRect.intersection(source.rect());
    int w = int(sr.width), h = int(sr.height);
    if (w <= 0 || h <= 0) return;
    std::vector<float> mask(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = float(source.getPixel32(int(sr.x) + x, int(sr.y) + y) >> 24) / 255.0f;
            // For an inner glow the gaps are blurred instead, so that the colour creeps in from
            // the edges of the shape.
            mask[static_cast<std::size_t>(y) * w + x] = inner ? 1 - a : a;
        }
    int q = std::clamp(quality, 1, 15);
    // A blur of 6 gives a radius of 3, a window of 7 pixels; below 2 the radius is 0 and that
    // direction stays sharp.
    int rx = int(std::clamp(blurX, 0.0, 255.0) / 2), ry = int(std::clamp(blurY, 0.0, 255.0) / 2);
    for (int i = 0; i < q; ++i) {
        boxBlur(mask, w, h, rx, true);
        boxBlur(mask, w, h, ry, false);
    }
    double s = std::clamp(strength, 0.0, 255.0), ga = std::clamp(alpha, 0.0, 1.0);
    std::uint32_t rgb = color & 0xFFFFFF;
    auto& out = dest.mutablePixels();
    int dx0 = int(std::round(destPoint.x)), dy0 = int(std::round(destPoint.y));
    for (int y = 0; y < h; ++y) {
        int dy = dy0 + y;
        if (dy < 0 || dy >= dest.height()) continue;
        for (int x = 0; x < w; ++x) {
            int dx = dx0 + x;
            if (dx < 0 || dx >= dest.width()) continue;
            std::uint32_t src = source.getPixel32(int(sr.x) + x, int(sr.y) + y);
            double sa = (src >> 24) / 255.0;
            // Strength is applied before the cap and alpha after it. With strength 2 and alpha
            // 0.5, a mask of 0.3 gives 0.3, and 0.8 is capped at 1 and gives 0.5.
            double g = std::min(1.0, mask[static_cast<std::size_t>(y) * w + x] * s) * ga;
            if (inner) g *= sa;
            // Glow under the source (outer) or over it (inner); knockout keeps only the glow.
            double outA, cr, cg, cb;
            double gr = (rgb >> 16) & 0xff, gg = (rgb >> 8) & 0xff, gb = rgb & 0xff;
            double sr8 = (src >> 16) & 0xff, sg8 = (src >> 8) & 0xff, sb8 = src & 0xff;
            if (knockout) {
                outA = inner ? g : g * (1 - sa);
                cr = gr, cg = gg, cb = gb;
            } else if (inner) {
                outA = sa;
                cr = sr8 * (1 - g) + gr * g;
                cg = sg8 * (1 - g) + gg * g;
                cb = sb8 * (1 - g) + gb * g;
            } else {
                outA = sa + g * (1 - sa);
                // Colours are stored unmultiplied, so the mix is divided by the resulting alpha,
                // which may be zero where neither source nor glow shows.
                if (outA <= 0) {
                    cr = cg = cb = 0;
                } else {
                    cr = (sr8 * sa + gr * g * (1 - sa)) / outA;
                    cg = (sg8 * sa + gg * g * (1 - sa)) / outA;
                    cb = (sb8 * sa + gb * g * (1 - sa)) / outA;
                }
            }
            // Adding 0.5 rounds to the nearest: an alpha of 0.5 is 127.5 and becomes 128.
            auto c8 = [](double v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
            out[static_cast<std::size_t>(dy) * dest.width() + dx] =
                (c8(outA * 255) << 24) | (c8(cr) << 16) | (c8(cg) << 8) | c8(cb);
        }
    }
}

// A new field that changes what apply() draws must be added here, or differing filters would share
// a key. The doubles are written with six decimals; the last two digits are inner and knockout,
// "10" for inner alone.
std::string GlowFilter::cacheKey() const {
    return "glow:" + std::to_string(color) + ":" + std::to_string(alpha) + ":" + std::to_string(blurX) + ":" +
           std::to_string(blurY) + ":" + std::to_string(strength) + ":" + std::to_string(quality) + ":" +
           std::to_string(inner) + std::to_string(knockout);
}

}  // namespace platform::display
