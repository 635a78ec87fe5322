#pragma once
// One numeric property of a target, reached through a getter and a setter.

#include <functional>
#include <string>

namespace platform::tween {

struct TweenProperty {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    // The end value (to), or the start value (from).
    double value = 0;
    // 0xRRGGBB colours blend per channel instead of as one number.
    bool colour = false;
};

}  // namespace platform::tween
