#pragma once
// What a tween moves and how: properties, ease, timing and callbacks.

#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenProperty.h"

namespace platform::tween {

struct TweenVars {
    std::vector<TweenProperty> properties;
    EaseFunction ease = nullptr;  // nullptr: Ease::kDefault
    double delay = 0;             // seconds before the first cycle
    int repeat = 0;               // extra cycles; -1 repeats for ever
    double repeatDelay = 0;       // seconds between cycles
    bool yoyo = false;            // every other cycle runs backwards
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
};

}  // namespace platform::tween
