#pragma once
// One running tween. Created by TweenManager; the handle lets its owner kill it.

#include <cstdint>
#include <vector>

#include "platform/tween/TweenVars.h"

namespace platform::tween {

class Tween {
  public:
    Tween(const void* target, double startMs, double durationSec, TweenVars vars, bool from);

    const void* target() const { return target_; }
    // Stops where it is; the completion callback does not run.
    void kill() { alive_ = false; }
    bool isActive() const { return alive_; }
    bool hasStarted() const { return started_; }
    bool hasProperty(std::string_view name) const;
    // Drops one property; a tween left with none dies.
    void killProperty(std::string_view name);
    double durationSeconds() const { return durationMs_ / 1000; }
    // Total time including delay and repeats; infinite for endless repeats.
    double totalMs() const;

    // Moves to the given time. Returns false once the tween has finished or was killed.
    bool advance(double nowMs);

  private:
    struct Channel {
        TweenProperty property;
        double start = 0;
        double end = 0;
    };

    void begin();
    void apply(double eased);

    const void* target_;
    double startMs_;
    double durationMs_;
    TweenVars vars_;
    std::vector<Channel> channels_;
    bool from_;
    bool alive_ = true;
    bool started_ = false;
    std::int64_t cycle_ = 0;
};

}  // namespace platform::tween
