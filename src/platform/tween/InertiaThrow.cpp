#include "platform/tween/InertiaThrow.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

namespace {

// Slope of the ease at its start, so that the thrown value leaves at the release velocity.
double startSlope(EaseFunction ease) {
    constexpr double h = 1e-4;
    const double s = (ease(h) - ease(0)) / h;
    return std::isfinite(s) && s > 0.05 ? s : 1;
}

}  // namespace

InertiaThrow::Plan InertiaThrow::plan(double start, const Params& p) {
    const double v = std::isfinite(p.velocity) ? p.velocity : 0;
    const double r = std::isfinite(p.resistance) && p.resistance > 0 ? p.resistance : 1;
    double lo = std::isnan(p.min) ? -INFINITY : p.min;
    double hi = std::isnan(p.max) ? INFINITY : p.max;
    if (hi < lo) hi = lo;
    const double minD = std::isfinite(p.minDuration) ? std::max(0.0, p.minDuration) : 0;
    const double maxD = std::isfinite(p.maxDuration) ? std::max(minD, p.maxDuration) : std::max(minD, 3.0);
    const double slope = startSlope(p.ease ? p.ease : &Ease::quintOut);
    if (!std::isfinite(start)) start = std::isfinite(lo) ? lo : (std::isfinite(hi) ? hi : 0);

    const double speed = std::abs(v);
    double duration = std::clamp(speed / r, minD, maxD);
    const double natural = start + v * duration / slope;
    const double end = std::clamp(natural, lo, hi);
    if (end != natural && speed > 0) {
        // The same release speed over the shorter path.
        duration = std::clamp(slope * std::abs(end - start) / speed, minD, maxD);
    }
    return {end, duration};
}

}  // namespace platform::tween
