#pragma once
// Small helpers of the game's own toolkit: coordinate mapping, the clock, a blink, ellipse
// points, de-duplication and a few display effects.

#include <algorithm>
#include <memory>
#include <vector>

#include "osvan/core/handlers/Handler.h"
#include "platform/display/Point.h"

namespace platform::display {
class BitmapFilter;
class DisplayObject;
class TextField;
}  // namespace platform::display

namespace platform::tween {
class Tween;
}

namespace fw::utils::kvb {

class KvbUtil {
  public:
    // Current time in epoch milliseconds (the device clock, replaceable in tests through DeviceClock).
    static double timestamp();
    // A point of `from` in the space of `to`, through the stage.
    static platform::display::Point getLocalized(const platform::display::DisplayObject& from,
                                                 const platform::display::Point& point,
                                                 const platform::display::DisplayObject& to);
    // A blink of the alpha, 1.6 s in all: to 0.4 in 0.3 s, four 0.2 s swings between 1 and 0.4,
    // back to 1 in 0.5 s; then the handler runs. One tween of the target: killing it (or the
    // target's tweens) stops the blink where it is, without the handler.
    static std::shared_ptr<platform::tween::Tween> tweenScale(
        const std::shared_ptr<platform::display::DisplayObject>& target,
        const osvan::core::handlers::HandlerPtr& handler = nullptr);
    // n points on the ellipse with semi-axes a and b, from `start` on, rounded (halves up), plus offset.
    static std::vector<platform::display::Point> getEllipsePoint(double a, double b, int n,
                                                                 const platform::display::Point& offset,
                                                                 double start = -3.141592653589793);
    // The distinct items, first occurrences kept.
    template <class T>
    static std::vector<T> arrayUnique(const std::vector<T>& items) {
        std::vector<T> out;
        for (const auto& i : items)
            if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
        return out;
    }
    // A one-element list holding a glow.
    static std::vector<std::shared_ptr<platform::display::BitmapFilter>> filter(
        std::uint32_t color = 0x00FF00, double alpha = 1, double blurX = 5, double blurY = 5,
        double strength = 5, int quality = 2);
    // A hand cursor on each item, whose children leave the pointer to it.
    static void initToggleBtn(const std::vector<std::shared_ptr<platform::display::DisplayObject>>& items);
    // Focuses the field with the caret after its end, or drops the focus.
    static void focusTextInput(platform::display::TextField& field, bool focus = true);
    // Greys the object out and takes its input away, or gives both back.
    static void blackEnableInteractDis(platform::display::DisplayObject& object, bool disabled);
};

}  // namespace fw::utils::kvb
