/*
 * Samples an armature's action into one picture per moment, and cuts a sheet into equal cells.
 * Both return newly made pictures in order, or an empty list when there is nothing to make.
 */
#include "me/module/map/pet/M2B.h"

#include <algorithm>
#include <cmath>

#include "platform/skeletal/ArmatureDisplay.h"

namespace me::module::map::pet {

using platform::display::BitmapData;
using platform::display::Matrix;

std::vector<DragonFrames::Frame> M2B::transformM2B(platform::skeletal::ArmatureDisplay& clip,
                                                   const std::string& action, int frameRate) {
    std::vector<DragonFrames::Frame> out;
    auto& anim = clip.armature()->animation();
    const auto& def = clip.armature()->definition();
    const int i = def.findAnimation(action);
    if (i < 0) return out;
    const double duration = def.animations[static_cast<std::size_t>(i)].duration;
    const int fps = std::max(1, frameRate);
    // 1.5 seconds at 12 frames give 18 pictures, taken at 0, 1/12 and so on to 17/12; the end
    // moment itself is not drawn. A zero-length action still gives one picture, and 600 caps a
    // long one.
    const int count = std::clamp(static_cast<int>(std::lround(duration * fps)), 1, 600);
    out.reserve(static_cast<std::size_t>(count));
    for (int f = 0; f < count; ++f) {
        anim.gotoAndStop(action, static_cast<double>(f) / fps);
        const auto b = clip.contentBounds();
        // An empty pose still takes its place in the loop, as a transparent dot.
        const int w = std::clamp(static_cast<int>(b.width), 1, BitmapData::kMaxSide);
        const int h = std::clamp(static_cast<int>(b.height), 1, BitmapData::kMaxSide);
        auto bmp = BitmapData::create(w, h, true, 0);
        Matrix m;
        // Brings the bounds' corner to the picture's origin: bounds starting at (-20, -60) shift
        // the pose by (20, 60). The same corner is stored as the offset, so the pose can be put
        // back in place.
        m.translate(-b.x, -b.y);
        bmp->draw(clip, m);
        out.push_back({std::move(bmp), {b.x, b.y}});
    }
    return out;
}

std::vector<std::shared_ptr<BitmapData>> M2B::transformBitmap(const BitmapData& sheet, int width, int height,
                                                              int columns, int count) {
    std::vector<std::shared_ptr<BitmapData>> out;
    if (width <= 0 || height <= 0 || columns <= 0 || count <= 0) return out;
    for (int n = 0; n < count; ++n) {
        auto cell = BitmapData::create(width, height, true, 0);
        // With 4 columns of 32 × 48 cells, n = 6 is column 2 of row 1, cut from (64, 48).
        const double x = static_cast<double>(n % columns) * width,
                     y = static_cast<double>(n / columns) * height;
        cell->copyPixels(sheet, {x, y, static_cast<double>(width), static_cast<double>(height)}, {0, 0});
        out.push_back(std::move(cell));
    }
    return out;
}

}  // namespace me::module::map::pet
