#pragma once
// The framework's one entry to the tweening facility: tweens of display properties by name, with
// the framework's four eases by index (0 hands no ease over, so the facility's default applies).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform::display {
class DisplayObject;
}

namespace osvan::core::managers {

class GlidexProxy {
  public:
    struct Vars {
        std::vector<std::pair<std::string, double>> values;
        int ease = 0;
        std::function<void()> onComplete;
    };

    // Time in milliseconds (the runtime clock unless given).
    explicit GlidexProxy(platform::tween::TweenManager::Clock clock = {});

    std::shared_ptr<platform::tween::Tween> to(
        const std::shared_ptr<platform::display::DisplayObject>& target, double seconds, Vars vars);
    std::shared_ptr<platform::tween::Tween> from(
        const std::shared_ptr<platform::display::DisplayObject>& target, double seconds, Vars vars);
    // The ease of an index: back in, back out, back in-out; none for 0 and unknown indexes.
    static platform::tween::EaseFunction getTweenFunction(int index);

    platform::tween::TweenManager& tweens() { return tweens_; }
    void tick() { tweens_.tick(); }

  private:
    platform::tween::TweenManager tweens_;
};

}  // namespace osvan::core::managers
