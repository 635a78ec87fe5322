/*
 * Resizes a bitmap by a nine-cell grid, so that borders keep their thickness, and cuts a sheet of
 * equal frames into separate bitmaps. scale9Bmd first brings the target size within limits, then
 * draws cell by cell, or stretches the whole picture when the borders do not fit. createClips
 * walks the sheet row by row.
 */
#include "osvan/core/utils/BitmapUtils.h"

#include <algorithm>
#include <cmath>

#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/BitmapData.h"

namespace osvan::core::utils {

using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::Point;
using platform::display::Rectangle;

namespace {
// Entries the grid lacks count as 0, so a short grid means no border on those sides and no tiling.
double gridAt(const platform::data::Value& g, std::size_t i) {
    return i < g.size() ? ValueConvert::toReal(g[i]) : 0;
}
}  // namespace

Rectangle& BitmapUtils::setRect(Rectangle& rect, double x, double y, double width, double height) {
    rect = Rectangle{x, y, width, height};
    return rect;
}

// The grid reads left, top, right, bottom, then 1 for tiling. A null source gives null, and a
// source already of the wanted size is returned itself, not copied, so changing the result would
// change the source.
BitmapUtils::Bmd BitmapUtils::scale9Bmd(const Bmd& bmd, const platform::data::Value& grid, double width,
                                        double height, long maxPixels) {
    if (!bmd) return nullptr;
    if (bmd->width() == width && bmd->height() == height) return bmd;
    // Written as a negation so that NaN, which fails every comparison, becomes 1 too.
    if (!(width >= 1)) width = 1;
    if (!(height >= 1)) height = 1;
    width = std::min<double>(width, BitmapData::kMaxSide);
    height = std::min<double>(height, BitmapData::kMaxSide);
    // Whoever shows a smaller copy stretches it the rest of the way.
    maxPixels = std::clamp(maxPixels, 1L, BitmapData::kMaxPixels);
    if (width * height > double(maxPixels)) {
        // The root spreads the reduction evenly over both sides and so keeps the proportions: 400
        // by 100 with a limit of 10000 gives a factor of 0.5 and a size of 200 by 50.
        const double f = std::sqrt(double(maxPixels) / (width * height));
        width = std::max(1.0, std::floor(width * f));
        height = std::max(1.0, std::floor(height * f));
    }
    const int tw = static_cast<int>(width), th = static_cast<int>(height);
    const double sw = bmd->width(), sh = bmd->height();
    // Grid lines inside the source: others would size cells past any bitmap.
    auto edge = [&](int i, double side) {
        return gridAt(grid, i) >= 0 ? std::min(std::trunc(gridAt(grid, i)), side) : 0;
    };
    const double left = edge(0, sw), top = edge(1, sh), right = edge(2, sw), bottom = edge(3, sh);
    const bool tiled = gridAt(grid, 4) == 1;
    const double gw = left + right, gh = top + bottom;
    auto out = BitmapData::create(tw, th, bmd->transparent(), 0);
    // The target must exceed both borders in each direction; borders of 10 and 10 in a width of 15
    // would leave no middle, so the whole source is stretched instead.
    if (tw > gw && th > gh) {
        // Cell limits in the source and in the target. A source 30 wide with borders of 10, drawn
        // 100 wide, has 0, 10, 20, 30 against 0, 10, 90, 100: the borders keep their size and the
        // middle grows from 10 to 80.
        const double sx[4] = {0, left, sw - right, sw}, sy[4] = {0, top, sh - bottom, sh};
        const double dx[4] = {0, left, tw - right, double(tw)}, dy[4] = {0, top, th - bottom, double(th)};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const double scw = sx[i + 1] - sx[i], sch = sy[j + 1] - sy[j];
                const double dcw = dx[i + 1] - dx[i], dch = dy[j + 1] - dy[j];
                if (dcw <= 0 || dch <= 0) continue;
                const Rectangle clip{dx[i], dy[j], dcw, dch};
                const bool corner = (i != 1) && (j != 1);
                if (!tiled || corner) {
                    // A source cell of no width or height draws nothing.
                    if (scw <= 0 || sch <= 0) continue;
                    Matrix m;
                    // The order matters: the cell's corner goes to the origin, is scaled there,
                    // then moves to its target place. The clip cuts off the neighbouring cells, as
                    // the matrix applies to the whole source.
                    m.translate(-sx[i], -sy[j]);
                    m.scale(dcw / scw, dch / sch);
                    m.translate(dx[i], dy[j]);
                    out->draw(*bmd, m, nullptr, clip, true);
                } else {
                    if (scw <= 0 || sch <= 0) continue;
                    auto cell = BitmapData::create(static_cast<int>(scw), static_cast<int>(sch), true, 0);
                    cell->copyPixels(*bmd, Rectangle{sx[i], sy[j], scw, sch}, Point{0, 0});
                    // Edges and middle are repeated at their own size rather than stretched: a
                    // middle 10 wide fills 80 with eight copies.
                    auto fill = BitmapData::create(static_cast<int>(std::ceil(dcw)),
                                                   static_cast<int>(std::ceil(dch)), true, 0);
                    fill->tile(*cell);
                    Matrix m;
                    m.translate(dx[i], dy[j]);
                    out->draw(*fill, m, nullptr, clip, false);
                }
            }
        }
    } else {
        Matrix m;
        m.scale(tw / sw, th / sh);
        out->draw(*bmd, m, nullptr, Rectangle{0, 0, double(tw), double(th)}, true);
    }
    return out;
}

// Frame number row * xNum + col holds that cell. A 100 by 60 sheet with 4 and 2 gives frames of 25
// by 30, and number 5 starts at 25, 30. Sizes are cut to whole pixels, so at a width of 101 the
// last column is left out. A null sheet or a count below 1 gives an empty list.
std::vector<BitmapUtils::Bmd> BitmapUtils::createClips(const Bmd& bmd, int xNum, int yNum) {
    std::vector<Bmd> frames;
    if (!bmd || xNum < 1 || yNum < 1) return frames;
    // At least one pixel, so more columns than pixels still give frames of a valid size.
    const int fw = static_cast<int>(std::max(double(bmd->width()) / xNum, 1.0));
    const int fh = static_cast<int>(std::max(double(bmd->height()) / yNum, 1.0));
    frames.reserve(static_cast<std::size_t>(xNum) * static_cast<std::size_t>(yNum));
    for (int row = 0; row < yNum; ++row) {
        for (int col = 0; col < xNum; ++col) {
            // A palette strip's frames stay a byte a pixel (the same pixels the copy would give).
            if (bmd->indexed() && bmd->transparent()) {
                frames.push_back(bmd->part(col * fw, row * fh, fw, fh));
                continue;
            }
            auto f = BitmapData::create(fw, fh, true, 0);
            f->copyPixels(*bmd, Rectangle{double(col * fw), double(row * fh), double(fw), double(fh)},
                          Point{0, 0});
            frames.push_back(std::move(f));
        }
    }
    return frames;
}

}  // namespace osvan::core::utils
