#pragma once
// How touches reach the game: as raw touch points (the game's mode) or not at all.

#include <string>

namespace platform::runtime {

struct Multitouch {
    static constexpr const char* TOUCH_POINT = "touchPoint";
    static constexpr const char* GESTURE = "gesture";
    static constexpr const char* NONE = "none";
    static constexpr bool supportsTouchEvents = true;
    static constexpr int maxTouchPoints = 10;

    // Only the mode is kept; touch points are always delivered as touch events.
    static std::string& inputMode() {
        static std::string mode = NONE;
        return mode;
    }
};

}  // namespace platform::runtime
