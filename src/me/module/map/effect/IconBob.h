#pragma once
// An overlay icon bobbing over its building: its y to one value, then to another, and again, for as
// long as the building wants it (the collect, plant, pet book and egg icons).

#include <functional>
#include <memory>

#include "platform/tween/LoopVars.h"

namespace platform::display {
class DisplayObject;
}

namespace me::module::map::effect {

class IconBob {
  public:
    using Leg = platform::tween::LoopVars::Leg;

    // Moves the icon's y to first.value in first.seconds, then to second's, and again, until the
    // icon's tweens are killed or keepGoing(leg) is false as leg 0 or 1 ends. With fromCycleStart
    // the values are offsets from the icon's y as each cycle starts.
    static void start(const std::shared_ptr<platform::display::DisplayObject>& icon, Leg first, Leg second,
                      bool fromCycleStart, std::function<bool(int leg)> keepGoing);

    // On (the default): one loop in the tween layer, nothing made per leg. Off: two tweens made
    // anew each cycle, each started by the last one's completion, as it ran before. Running bobs
    // turn at their next cycle's start.
    static void setInPlace(bool on);
};

}  // namespace me::module::map::effect
