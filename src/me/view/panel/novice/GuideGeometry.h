#pragma once
// Where the guides point: the hand's point over a control's bounds or a building's footprint, the
// four vertices of that footprint on the map's tiles, and the corner of the rounded hole.

#include <cstdint>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace me::view::panel::novice {

class GuideGeometry {
  public:
    struct Diamond {
        platform::display::Point bottom, left, top, right;
    };

    // The footprint of n by n tiles whose bottom vertex is at (x, y); n / 2 is a fraction for odd n.
    static Diamond footprint(double x, double y, std::int32_t n, double tileWidth, double tileHeight);
    // The middle of a control's bounds, each half taken as a whole number.
    static platform::display::Point arrowOfRect(const platform::display::Rectangle& r);
    // The middle of a diamond, the half spans taken as whole numbers.
    static platform::display::Point arrowOfDiamond(const Diamond& d);
    // Width and height of the rounded hole's corner ellipses: a quarter of the target's width.
    static double holeCorner(const platform::display::Rectangle& r) { return r.width / 4; }
};

}  // namespace me::view::panel::novice
