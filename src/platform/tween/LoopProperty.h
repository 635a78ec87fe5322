#pragma once
// The one property a tween loop moves, reached through plain functions on its object, so that a
// running loop holds no closure.

#include <memory>
#include <string_view>

namespace platform::tween {

struct LoopProperty {
    // A name with static storage (killTweensOf(target, name) compares it).
    std::string_view name;
    void* object = nullptr;
    // The object's life: once it has expired the loop writes nothing more and ends.
    std::weak_ptr<const void> life;
    double (*get)(const void* object) = nullptr;
    void (*set)(void* object, double value) = nullptr;
};

}  // namespace platform::tween
