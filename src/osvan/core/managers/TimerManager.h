#pragma once
// The shared timer service: every periodic and delayed job runs from one tick, time-based, catching
// up missed periods. Jobs are keyed by callback (owner and method): re-arming replaces, clearing removes.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "osvan/core/handlers/CallbackKey.h"

namespace osvan::core::managers {

class TimerManager {
  public:
    using Key = handlers::CallbackKey;
    using Fn = std::function<void()>;

    // Clock in milliseconds since the program started (a manual clock in tests).
    explicit TimerManager(std::function<std::int64_t()> clock = {});

    // Return 0, or -1 when the delay was below 1 and the callback ran at once.
    int doOnce(std::int32_t delayMs, const Key& key, Fn fn) {
        return add(delayMs, key, std::move(fn), false, false);
    }
    int doLoop(std::int32_t delayMs, const Key& key, Fn fn) {
        return add(delayMs, key, std::move(fn), true, false);
    }
    int doFrameOnce(std::int32_t frames, const Key& key, Fn fn) {
        return add(frames, key, std::move(fn), false, true);
    }
    int doFrameLoop(std::int32_t frames, const Key& key, Fn fn) {
        return add(frames, key, std::move(fn), true, true);
    }
    void clearTimer(const Key& key);
    bool has(const Key& key) const { return jobs_.count(key) != 0; }
    std::int32_t count() const { return static_cast<std::int32_t>(jobs_.size()); }

    // One frame: reads the clock and runs what is due.
    void tick();
    std::int64_t currentTime() const { return now_; }
    void setClock(std::function<std::int64_t()> clock);

  private:
    struct Job {
        std::int32_t delay = 0;
        bool repeat = false;
        bool userFrame = false;
        std::int64_t exeTime = 0;
        std::uint64_t serial = 0;
        Fn fn;
    };

    int add(std::int32_t delay, const Key& key, Fn fn, bool repeat, bool frames);

    std::function<std::int64_t()> clock_;
    std::int64_t now_ = 0;
    std::int64_t frame_ = 0;
    std::uint64_t serial_ = 0;
    std::unordered_map<Key, Job, handlers::CallbackKeyHash> jobs_;
};

}  // namespace osvan::core::managers
