#pragma once
// The back-and-forth loops of a TweenManager (see LoopVars). A running loop is a slot in two arrays
// side by side: what a frame reads (object, setter, the leg's ends and times) in one small record,
// what a leg's end reads beside it. No tween, closure or heap block is made per leg; slots are
// reused, and a target's loops are found through one map entry each, made as the loop starts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/AddressSieve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopProperty.h"
#include "platform/tween/LoopVars.h"

namespace platform::tween {

class TweenLoops {
  public:
    using Clock = std::function<double()>;
    using Failure = std::function<void(const char*)>;

    // `step` is the manager's step at the time: a loop made during a step begins on the next one.
    // Nothing starts for a property without an object, getter or setter, or whose object is gone.
    void start(const void* target, LoopProperty property, LoopVars vars, double nowMs, std::uint64_t step);
    // Every loop of the target, or only those of the named property.
    void kill(const void* target, std::string_view property);
    void killAll();
    bool isLooping(const void* target) const {
        return targets_.mayHold(target) && slotsOf_.count(target) != 0;
    }
    std::size_t activeCount() const { return live_; }

    // Moves every loop to the given time as a chain of one-leg tweens would move: a leg begins from
    // the property's value at its first step and ends on its exact value at the first step at or
    // past its duration; the next leg starts then, at `now()`, and moves from the step after.
    // A keep-going check that throws ends its loop and tells `failure`.
    void advance(double nowMs, std::uint64_t step, const Clock& now, const Failure& failure);

  private:
    struct Running {
        void* object = nullptr;
        std::weak_ptr<const void> life;
        void (*set)(void*, double) = nullptr;
        EaseFunction ease = nullptr;
        double startMs = 0;
        double durationMs = 0;
        double from = 0, to = 0;
        std::uint64_t born = 0;
        std::uint8_t leg = 0;
        bool begun = false;
        bool alive = false;
    };
    struct Setup {
        const void* target = nullptr;
        std::string_view name;
        double (*get)(const void*) = nullptr;
        double values[2] = {0, 0};
        double durationsMs[2] = {0, 0};
        double base = 0;
        bool fromCycleStart = false;
        const void* legEndReads[3] = {nullptr, nullptr, nullptr};
        std::function<bool(int)> keepGoing;
    };

    double legEnd(const Setup& s, int leg) const;
    void legEnded(std::uint32_t slot, const Clock& now, const Failure& failure);
    // Ends a running loop found by its slot (its map entry is looked up).
    void end(std::uint32_t slot);
    // Marks the slot dead; freed now, or after the pass if one is running (a check may be on it).
    void retire(std::uint32_t slot);
    void free(std::uint32_t slot);

    std::vector<Running> running_;
    std::vector<Setup> setups_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> dying_;
    std::unordered_multimap<const void*, std::uint32_t> slotsOf_;
    // Which targets may be in slotsOf_: most nodes killed when a view goes never looped.
    data::AddressSieve targets_;
    std::size_t live_ = 0;
    bool inPass_ = false;
};

}  // namespace platform::tween
