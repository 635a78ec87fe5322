#pragma once
// The box of a placed rectangle taken the short way where it can be.

#include <cmath>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// Matrix::transformRect's box, the same values, from two corners where the placement neither
// turns nor skews (nearly every picture drawn): there c * y and b * x add nothing.
inline Rectangle boxOfPlaced(const Matrix& m, const Rectangle& r) {
    const double right = r.right(), bottom = r.bottom();
    if (m.b != 0 || m.c != 0 || !std::isfinite(r.x + r.y + right + bottom)) return m.transformRect(r);
    const double x0 = m.a * r.x + m.tx, x1 = m.a * right + m.tx;
    const double y0 = m.d * r.y + m.ty, y1 = m.d * bottom + m.ty;
    if (std::isnan(x0 + x1 + y0 + y1)) return m.transformRect(r);
    const double l = x0 < x1 ? x0 : x1, t = y0 < y1 ? y0 : y1;
    return {l, t, (x0 < x1 ? x1 : x0) - l, (y0 < y1 ? y1 : y0) - t};
}

}  // namespace platform::display
