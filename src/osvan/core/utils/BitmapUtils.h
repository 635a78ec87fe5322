#pragma once
// Nine-slice scaling of skins and cutting a strip into equal frames.

#include <memory>
#include <vector>

#include "platform/data/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"

namespace platform::display {
class BitmapData;
}

namespace osvan::core::utils {

class BitmapUtils {
  public:
    using Bmd = std::shared_ptr<platform::display::BitmapData>;

    // The source drawn at width x height with fixed borders (grid: left, top, right, bottom and 1
    // to tile); the source itself when it already has that size. The caller owns a new bitmap.
    // A copy of more than `maxPixels` is made smaller, in proportion, for the caller to stretch.
    static Bmd scale9Bmd(const Bmd& bmd, const platform::data::Value& sizeGrid, double width, double height,
                         long maxPixels = platform::display::BitmapData::kMaxPixels);
    // Frames xNum across and yNum down, row by row; none for no source.
    static std::vector<Bmd> createClips(const Bmd& bmd, int xNum, int yNum);
    static platform::display::Rectangle& setRect(platform::display::Rectangle& rect, double x, double y,
                                                 double width, double height);
};

}  // namespace osvan::core::utils
