#pragma once
// One numeric property of a target, reached through a getter and a setter: closures, or plain
// functions on an object held weakly (a display object's property: a tween of one then makes no
// closure, each of which took a heap block of its own).

#include <functional>
#include <memory>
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
    // In place of the closures when `read` is set: the object, its life (once it has expired
    // nothing is written and 0 is read) and its functions.
    void* object = nullptr;
    std::weak_ptr<const void> life = {};
    double (*read)(const void* object) = nullptr;
    void (*write)(void* object, double value) = nullptr;

    double current() const {
        if (!read) return get ? get() : 0;
        const auto alive = life.lock();
        return alive ? read(object) : 0;
    }
    void assign(double v) const {
        if (!write) {
            if (set) set(v);
            return;
        }
        if (const auto alive = life.lock()) write(object, v);
    }
};

}  // namespace platform::tween
