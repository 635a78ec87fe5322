#pragma once
// The time a frame loop waits between frames, lent to services with work in flight (the network's
// transfers), so that a download goes on while the loop waits instead of only in the bursts of each
// frame's tick, when the socket buffers have long been full. A waiter only moves its work along
// (reads into its buffers): its events still come from its own step in the next frame. Process-wide,
// like the frame hooks.

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform::runtime {

class FrameWait {
  public:
    using Clock = std::chrono::steady_clock;
    // Works until `until` or until it has nothing in flight; returns whether it still has.
    using Waiter = std::function<bool(Clock::time_point until)>;
    using Id = std::uint32_t;

    FrameWait() = delete;

    // Ids are never 0.
    static Id add(Waiter waiter);
    static void remove(Id id);
    // Returns at `deadline`: the waiters with work in flight take the time (in turns when there
    // are several), the rest is slept. A waiter that throws is logged and not asked again in this wait.
    // A frame asked for (wakeAt) before the deadline ends the wait then instead: true, and the
    // request is answered.
    static bool until(Clock::time_point deadline);
    // Asks the loop waiting between frames for a frame at `at`, so that a timer due between two
    // frames runs on time rather than a frame later; the earliest request counts, one frame
    // answers it.
    static void wakeAt(Clock::time_point at);
};

}  // namespace platform::runtime
