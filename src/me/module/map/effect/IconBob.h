#pragma once
// An overlay icon bobbing over its building: its y to one value, then to another, and again, for as
// long as the building wants it (the collect, plant, pet book and egg icons).

#include <memory>

#include "platform/tween/LoopVars.h"

namespace platform::display {
class DisplayObject;
}

namespace me::module::map::effect {

class IconBob {
  public:
    using Leg = platform::tween::LoopVars::Leg;

    // Whether a bob goes on as a leg ends: false once the owner's life token has gone, else what
    // ask(owner, leg) says (ask is always given). Held in the bob itself, not in a closure of its
    // own, so that a running bob is one block.
    struct KeepGoing {
        std::weak_ptr<int> alive;
        const void* owner = nullptr;
        bool (*ask)(const void* owner, int leg) = nullptr;
        // The owner's field that ask reads first (nullptr: not told), asked for ahead of a leg's
        // end; nothing is read through it.
        const void* reads = nullptr;
        bool operator()(int leg) const { return !alive.expired() && ask(owner, leg); }
    };

    // Moves the icon's y to first.value in first.seconds, then to second's, and again, until the
    // icon's tweens are killed or keepGoing(leg) is false as leg 0 or 1 ends. With fromCycleStart
    // the values are offsets from the icon's y as each cycle starts.
    static void start(const std::shared_ptr<platform::display::DisplayObject>& icon, Leg first, Leg second,
                      bool fromCycleStart, KeepGoing keepGoing);

    // On (the default): one loop in the tween layer, nothing made per leg. Off: two tweens made
    // anew each cycle, each started by the last one's completion, as it ran before. Running bobs
    // turn at their next cycle's start.
    static void setInPlace(bool on);
};

}  // namespace me::module::map::effect
