#pragma once
// Bobbing and pulsing tweens that by default run back and forth without end. An endless tween
// ends when its target leaves the display tree, so nothing keeps tweening an object that has
// gone; callers stop one earlier by killing the target's tweens and setting the property back.

#include <memory>

namespace platform::display {
class DisplayObject;
}
namespace platform::tween {
class Tween;
}

namespace fw::utils::kvb {

class TweenUtil {
  public:
    using TweenPtr = std::shared_ptr<platform::tween::Tween>;
    static TweenPtr tweenAlpha(const std::shared_ptr<platform::display::DisplayObject>& target,
                               double time = 0.5, double alpha = 0.2, int repeatCount = -1,
                               double repeatDelay = 0, bool yoyo = true);
    static TweenPtr tweenScale(const std::shared_ptr<platform::display::DisplayObject>& target,
                               double time = 0.5, double scale = 1.2, int repeatCount = -1,
                               double repeatDelay = 0, bool yoyo = true);
    // From the position at the moment of the call.
    static TweenPtr tweenPosition(const std::shared_ptr<platform::display::DisplayObject>& target,
                                  double time = 0.5, double dx = 0, double dy = 0, int repeatCount = -1,
                                  double repeatDelay = 0, bool yoyo = true);
};

}  // namespace fw::utils::kvb
