#pragma once
// The inertia throw: a value released at a velocity coasts to rest against a resistance,
// ending within two limits and within a minimum and a maximum duration.

#include <limits>

#include "platform/tween/Ease.h"

namespace platform::tween {

class InertiaThrow {
  public:
    struct Params {
        double velocity = 0;      // units per second at release
        double resistance = 100;  // units per second lost each second
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
        double minDuration = 0.2;  // seconds
        double maxDuration = 3;    // seconds
        EaseFunction ease = &Ease::quintOut;
    };

    struct Plan {
        double end = 0;
        double duration = 0;  // seconds
    };

    // Plans the throw from `start`: the coast lasts |v| / resistance (within the durations); the
    // ease starts at the release velocity; a limit in the way shortens the path and the time.
    static Plan plan(double start, const Params& params);
};

}  // namespace platform::tween
