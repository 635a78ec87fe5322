#pragma once
// How touches reach the game: as raw touch points (the game's mode) or not at all, and whether the
// device takes touches at all.

#include <string>

namespace platform::runtime {

struct Multitouch {
    static constexpr const char* TOUCH_POINT = "touchPoint";
    static constexpr const char* GESTURE = "gesture";
    static constexpr const char* NONE = "none";
    static constexpr int maxTouchPoints = 10;

    // A phone takes touches, and so does a headless run, whose scripts and tests put fingers down;
    // a desktop window only on a touch screen (its backend says so). Without them the game is
    // driven by the mouse.
    static bool supportsTouchEvents();
    static void setSupportsTouchEvents(bool v);

    // Only the mode is kept; touch points are always delivered as touch events.
    static std::string& inputMode();
};

}  // namespace platform::runtime
