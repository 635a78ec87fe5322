#include "me/view/panel/novice/GuideGeometry.h"

namespace me::view::panel::novice {

using platform::display::Point;

namespace {
// A whole half of a span, as the shift right by one bit gives it (towards minus infinity).
double half(double span) {
    return static_cast<double>(static_cast<std::int64_t>(span) >> 1);
}
}  // namespace

GuideGeometry::Diamond GuideGeometry::footprint(double x, double y, std::int32_t n, double tileWidth,
                                                double tileHeight) {
    const double h = n / 2.0;
    return {{x, y},
            {x - h * tileWidth, y - h * tileHeight},
            {x, y - n * tileHeight},
            {x + h * tileWidth, y - h * tileHeight}};
}

Point GuideGeometry::arrowOfRect(const platform::display::Rectangle& r) {
    return {r.x + half(r.width), r.y + half(r.height)};
}

Point GuideGeometry::arrowOfDiamond(const Diamond& d) {
    return {d.left.x + half(d.right.x - d.left.x), d.top.y + half(d.bottom.y - d.top.y)};
}

}  // namespace me::view::panel::novice
