/*
 * Builds, chains and applies 2D affine matrices in double precision.
 */
#include "platform/skeletal/Affine.h"

#include <cmath>
#include <numbers>

namespace platform::skeletal {

Affine Affine::compose(double x, double y, double degrees, double sx, double sy) {
    double cs = 1, sn = 0;
    // Exact values for the right angles keyframes use most.
    const double wrapped = std::fmod(degrees, 360.0);
    // fmod drops full turns but keeps the sign, so 450 becomes 90 and -450 becomes -90. std::cos
    // of pi / 2 would leave a tiny nonzero value where 0 is meant.
    if (wrapped == 0) {
    } else if (wrapped == 90 || wrapped == -270) {
        cs = 0, sn = 1;
    } else if (wrapped == 180 || wrapped == -180) {
        cs = -1, sn = 0;
    } else if (wrapped == 270 || wrapped == -90) {
        cs = 0, sn = -1;
    } else {
        const double r = degrees * std::numbers::pi / 180;
        cs = std::cos(r), sn = std::sin(r);
    }
    // With x 10, y 0, 90 degrees and scales 2 and 1 this gives {0, 2, -1, 0, 10, 0}, which takes
    // (1, 0) to (10, 2).
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

void Affine::apply(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y + tx;
    outY = b * x + d * y + ty;
}

}  // namespace platform::skeletal
