#pragma once
// The shared timer service: every periodic and delayed job runs from one per-frame tick, by the
// runtime clock, catching up missed periods. A job is keyed by its callback (owner and method):
// registering the same method of the same object again replaces the job, clearing it removes it.
// With cover false a job gets an integer key of its own instead, so several may share a callback.
// Jobs due in one tick run in order of their due time, then of registration (frame jobs are due
// at the tick's time); each run is caught on its own, so one that throws is reported and the
// others still run. Every job remembers its owner (the key's object), so clearOwner drops them all.
// A job of an owner's method holds the owner and the method, not a function object, and jobs lie
// in slots of one array: arming and clearing allocate nothing once the arrays have grown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"
#include "osvan/core/handlers/OwnerIndex.h"
#include "osvan/core/handlers/SlotIndex.h"

namespace osvan::core::managers {

class TimerManager {
  public:
    using Key = handlers::CallbackKey;
    using Fn = std::function<void()>;
    // Calls the method the key names on the key's owner.
    using Thunk = void (*)(const Key& key);

    // Milliseconds since the program started (a manual clock in tests); none reads as 0.
    explicit TimerManager(std::function<std::int64_t()> clock = {});

    // Each returns the job's key, or ranAtOnce() when the delay, cut toward zero, was below 1:
    // then the callback has already run and no job was made.
    Key doOnce(double delayMs, const Key& key, Fn fn, bool cover = true) {
        return add(delayMs, key, {std::move(fn), nullptr, key}, false, false, cover);
    }
    Key doLoop(double delayMs, const Key& key, Fn fn, bool cover = true) {
        return add(delayMs, key, {std::move(fn), nullptr, key}, true, false, cover);
    }
    Key doFrameOnce(double frames, const Key& key, Fn fn, bool cover = true) {
        return add(frames, key, {std::move(fn), nullptr, key}, false, true, cover);
    }
    Key doFrameLoop(double frames, const Key& key, Fn fn, bool cover = true) {
        return add(frames, key, {std::move(fn), nullptr, key}, true, true, cover);
    }

    // The same, keyed by and calling owner->fn().
    template <class C>
    Key doOnce(double delayMs, C* owner, void (C::*fn)(), bool cover = true) {
        return add(delayMs, Key::of(owner, fn), member<C>(owner, fn), false, false, cover);
    }
    template <class C>
    Key doLoop(double delayMs, C* owner, void (C::*fn)(), bool cover = true) {
        return add(delayMs, Key::of(owner, fn), member<C>(owner, fn), true, false, cover);
    }
    template <class C>
    Key doFrameOnce(double frames, C* owner, void (C::*fn)(), bool cover = true) {
        return add(frames, Key::of(owner, fn), member<C>(owner, fn), false, true, cover);
    }
    template <class C>
    Key doFrameLoop(double frames, C* owner, void (C::*fn)(), bool cover = true) {
        return add(frames, Key::of(owner, fn), member<C>(owner, fn), true, true, cover);
    }
    template <class C>
    void clearTimer(C* owner, void (C::*fn)()) {
        clearTimer(Key::of(owner, fn));
    }

    // A key under which no job is stored does nothing.
    void clearTimer(const Key& key);
    // Every job whose key was made from the owner, integer keys included.
    void clearOwner(const void* owner);
    // Jobs noted under an owner so far (see OwnerIndex::added).
    std::uint64_t ownedAdded() const { return owners_.added(); }
    bool has(const Key& key) const { return byKey_.find(key) != kNone; }
    std::int32_t count() const { return static_cast<std::int32_t>(byKey_.size()); }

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
    // What a job runs: the function object, or else the thunk on the callee (the key it was made
    // with, whose owner is the job's owner).
    struct Call {
        Fn fn;
        Thunk thunk = nullptr;
        Key callee;
        explicit operator bool() const { return thunk || fn; }
        void operator()() const {
            if (thunk)
                thunk(callee);
            else
                fn();
        }
    };
    template <class C>
    static Call member(C* owner, void (C::*fn)()) {
        return {Fn{}, &Key::callMember<C>, Key::of(owner, fn)};
    }

    using Slot = std::uint32_t;
    static constexpr Slot kNone = handlers::SlotIndex<Key>::kNone;

    // A job in a slot of jobs_, found by its key in byKey_; a free slot has serial 0.
    struct Job {
        Key key;
        std::int32_t delay = 0;
        bool repeat = false;
        bool userFrame = false;
        std::int64_t exeTime = 0;
        // Tells a job from a later one under the same key, or in the same slot.
        std::uint64_t serial = 0;
        Call call;
        // The job's note in owners_.
        handlers::OwnerIndex<Key>::Entry owned = handlers::OwnerIndex<Key>::kNone;
        Slot nextFree = kNone;
    };
    struct Due {
        std::int64_t at;
        std::uint64_t serial;
        Slot slot;
    };

    Key add(double delay, const Key& key, Call call, bool repeat, bool frames, bool cover);
    void runJob(const Call& call);
    // Drops the job, its key and its owner's note of it.
    void erase(Slot slot);
    // Runs the job in the slot, due at `t`: a one-shot once, a loop once for every whole period
    // that has passed. True when the job is still there afterwards (not a one-shot, nor cleared
    // or replaced by a run).
    bool runDue(Slot slot, std::int64_t t);
    // The former tick, kept for comparison: every job looked at each frame.
    void walkJobs();

    std::function<std::int64_t()> clock_;
    // 64-bit so that a long session does not wrap after 24 days.
    std::int64_t now_ = 0;
    std::int64_t frame_ = 0;
    std::uint32_t keyCounter_ = 0;
    std::uint64_t serial_ = 0;
    std::vector<Job> jobs_;
    Slot freeSlot_ = kNone;
    handlers::SlotIndex<Key> byKey_;
    std::vector<Due> due_;
    handlers::OwnerIndex<Key> owners_;
};

}  // namespace osvan::core::managers
