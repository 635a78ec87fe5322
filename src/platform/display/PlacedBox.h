#pragma once
// Matrix::transformRect's box with the corners' bounds taken by plain compares: there fmin and fmax
// are calls into the maths library, and drawing places every picture of a frame through it.

#include <cmath>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// What fmin and fmax give: a NaN counts as missing, and of two equal values the second.
inline double lesserOf(double x, double y) {
    return x < y || std::isnan(y) ? x : y;
}
inline double greaterOf(double x, double y) {
    return x > y || std::isnan(y) ? x : y;
}

// The bounding box of `r` placed by `m`, the same box as m.transformRect(r).
inline Rectangle placedBox(const Matrix& m, const Rectangle& r) {
    const Point p[4] = {m.transformPoint({r.x, r.y}), m.transformPoint({r.right(), r.y}),
                        m.transformPoint({r.x, r.bottom()}), m.transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = lesserOf(l, q.x);
        t = lesserOf(t, q.y);
        rr = greaterOf(rr, q.x);
        bb = greaterOf(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform::display
