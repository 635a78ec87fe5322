#pragma once
// A back-and-forth loop of one property: leg 0 moves it to its value, leg 1 to its own, and again,
// each leg a tween of its own duration started where the one before ended (as a chain of tweens
// each made by the last one's completion would run).

#include <functional>

#include "platform/tween/Ease.h"

namespace platform::tween {

struct LoopVars {
    struct Leg {
        double value = 0;
        double seconds = 0;
    };
    Leg legs[2];
    // The legs' values are offsets from the property's value as each cycle starts: read when the
    // loop is made and again as each leg 1 ends.
    bool fromCycleStart = false;
    EaseFunction ease = nullptr;  // nullptr: Ease::kDefault
    // Asked as each leg ends (0 or 1, its end value written); false ends the loop there.
    std::function<bool(int leg)> keepGoing;
    // What keepGoing reads as a leg ends (nullptr: none), asked for ahead of it: a hint for the
    // loops' read-ahead, nothing is read through them.
    const void* legEndReads[3] = {nullptr, nullptr, nullptr};
};

}  // namespace platform::tween
