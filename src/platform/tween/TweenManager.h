#pragma once
// Runs every tween of the program on the frame tick. Time comes from an injectable clock
// (milliseconds), so tests step it exactly.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/AddressSieve.h"
#include "platform/tween/InertiaThrow.h"
#include "platform/tween/LoopProperty.h"
#include "platform/tween/LoopVars.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenLoops.h"
#include "platform/tween/TweenVars.h"

namespace platform::tween {

class TweenManager {
  public:
    using Clock = std::function<double()>;
    using ErrorHandler = std::function<void(const std::string&)>;

    // Without a clock, time is the last value given to advance().
    explicit TweenManager(Clock clock = {});

    // Tweens the named properties from their values at the start (after the delay) to vars' values.
    std::shared_ptr<Tween> to(const void* target, double seconds, TweenVars vars);
    // Sets the properties to vars' values at once and tweens them back to where they were.
    std::shared_ptr<Tween> from(const void* target, double seconds, TweenVars vars);
    // Throws one property from a release velocity; see InertiaThrow.
    std::shared_ptr<Tween> throwProperty(const void* target, TweenProperty property,
                                         const InertiaThrow::Params& params,
                                         std::function<void()> onComplete = {});
    // Swings one property back and forth until killed or vars.keepGoing says stop, giving it the
    // values a chain of one-leg tweens, each started by the last one's completion, would give it.
    // It makes no tween, closure or heap block per leg; killTweensOf and killAll stop it.
    void loop(const void* target, LoopProperty property, LoopVars vars);

    // Kills every tween and loop of the target, or only those of the named property.
    void killTweensOf(const void* target, std::string_view property = {});
    void killAll();
    bool isTweening(const void* target) const;
    std::size_t activeCount() const;

    // Moves every tween to the given time. Callbacks may start and kill tweens meanwhile; tweens
    // started during a step begin on the next one.
    void advance(double nowMs);
    // advance() at the clock's time.
    void tick();
    double now() const;

    // A callback that throws kills its tween; the message goes here (default: standard error).
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  private:
    std::shared_ptr<Tween> add(std::shared_ptr<Tween> t);
    void report(const char* what) const;

    Clock clock_;
    double now_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    // The live tweens of each target, so that killing one target's does not walk everyone's.
    std::unordered_map<const void*, std::vector<std::shared_ptr<Tween>>> byTarget_;
    // Which targets may be in byTarget_: a view going kills the tweens of nodes that mostly had none.
    data::AddressSieve targets_;
    ErrorHandler onError_;
    TweenLoops loops_;
    // Counts advance() calls: a loop made during one begins on the next.
    std::uint64_t step_ = 0;
};

}  // namespace platform::tween
