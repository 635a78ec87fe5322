#pragma once
// The shared timer service: every periodic and delayed job runs from one per-frame tick, by the
// runtime clock, catching up missed periods. A job is keyed by its callback (owner and method):
// registering the same method of the same object again replaces the job, clearing it removes it.
// With cover false a job gets an integer key of its own instead, so several may share a callback.
// Jobs due in one tick run in order of their due time, then of registration (frame jobs are due
// at the tick's time); each run is caught on its own, so one that throws is reported and the
// others still run. Every job remembers its owner (the key's object), so clearOwner drops them all.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"
#include "osvan/core/handlers/OwnerIndex.h"

namespace osvan::core::managers {

class TimerManager {
  public:
    using Key = handlers::CallbackKey;
    using Fn = std::function<void()>;

    // Milliseconds since the program started (a manual clock in tests); none reads as 0.
    explicit TimerManager(std::function<std::int64_t()> clock = {});

    // Each returns the job's key, or ranAtOnce() when the delay, cut toward zero, was below 1:
    // then the callback has already run and no job was made.
    Key doOnce(double delayMs, const Key& key, Fn fn, bool cover = true) {
        return add(delayMs, key, std::move(fn), false, false, cover);
    }
    Key doLoop(double delayMs, const Key& key, Fn fn, bool cover = true) {
        return add(delayMs, key, std::move(fn), true, false, cover);
    }
    Key doFrameOnce(double frames, const Key& key, Fn fn, bool cover = true) {
        return add(frames, key, std::move(fn), false, true, cover);
    }
    Key doFrameLoop(double frames, const Key& key, Fn fn, bool cover = true) {
        return add(frames, key, std::move(fn), true, true, cover);
    }

    // The same, keyed by and calling owner->fn().
    template <class C>
    Key doOnce(double delayMs, C* owner, void (C::*fn)(), bool cover = true) {
        return doOnce(
            delayMs, Key::of(owner, fn), [owner, fn] { (owner->*fn)(); }, cover);
    }
    template <class C>
    Key doLoop(double delayMs, C* owner, void (C::*fn)(), bool cover = true) {
        return doLoop(
            delayMs, Key::of(owner, fn), [owner, fn] { (owner->*fn)(); }, cover);
    }
    template <class C>
    Key doFrameOnce(double frames, C* owner, void (C::*fn)(), bool cover = true) {
        return doFrameOnce(
            frames, Key::of(owner, fn), [owner, fn] { (owner->*fn)(); }, cover);
    }
    template <class C>
    Key doFrameLoop(double frames, C* owner, void (C::*fn)(), bool cover = true) {
        return doFrameLoop(
            frames, Key::of(owner, fn), [owner, fn] { (owner->*fn)(); }, cover);
    }
    template <class C>
    void clearTimer(C* owner, void (C::*fn)()) {
        clearTimer(Key::of(owner, fn));
    }

    // A key under which no job is stored does nothing.
    void clearTimer(const Key& key);
    // Every job whose key was made from the owner, integer keys included.
    void clearOwner(const void* owner);
    bool has(const Key& key) const { return jobs_.count(key) != 0; }
    std::int32_t count() const { return static_cast<std::int32_t>(jobs_.size()); }

    // The integer key number n of the jobs registered with cover false.
    static Key integerKey(std::uint32_t n);
    static Key ranAtOnce();

    // One frame: counts it, reads the clock and runs what is due.
    void tick();
    std::int64_t currentTime() const { return now_; }
    std::int64_t frameCount() const { return frame_; }
    void setClock(std::function<std::int64_t()> clock);

    // Told of a job that threw; the display log's error sink when unset.
    std::function<void(const std::string& what)> onJobError;

  private:
    struct Job {
        std::int32_t delay = 0;
        bool repeat = false;
        bool userFrame = false;
        std::int64_t exeTime = 0;
        // Tells a job from a later one under the same key.
        std::uint64_t serial = 0;
        const void* owner = nullptr;
        Fn fn;
    };
    struct Due {
        std::int64_t at;
        std::uint64_t serial;
        Key key;
    };

    Key add(double delay, const Key& key, Fn fn, bool repeat, bool frames, bool cover);
    void runJob(const Fn& fn);
    using Jobs = std::unordered_map<Key, Job, handlers::CallbackKeyHash>;
    // Drops the job and its owner's note of it.
    void erase(Jobs::iterator it);

    std::function<std::int64_t()> clock_;
    // 64-bit so that a long session does not wrap after 24 days.
    std::int64_t now_ = 0;
    std::int64_t frame_ = 0;
    std::uint32_t keyCounter_ = 0;
    std::uint64_t serial_ = 0;
    Jobs jobs_;
    std::vector<Due> due_;
    handlers::OwnerIndex<Key> owners_;
};

}  // namespace osvan::core::managers
