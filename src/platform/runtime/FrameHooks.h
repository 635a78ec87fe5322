#pragma once
// Work that services above the runtime run at a fixed phase of every frame: the UI framework's
// timer service, its tweens, its network poll and its deferred calls. Process-wide, like those
// services, so a hook added before any application exists runs in the frames of every later one.
// Within a phase hooks run in the order they were added, before the phase's own step. Each is
// caught on its own: one that throws is logged and the frame goes on. Hooks may add and remove
// hooks; one added during a phase waits for the next frame, one removed is not called again.

#include <cstdint>
#include <functional>

#include "platform/runtime/FramePhase.h"

namespace platform::runtime {

class FrameHooks {
  public:
    using Hook = std::function<void()>;
    using Id = std::uint32_t;

    FrameHooks() = delete;

    // Ids are never 0.
    static Id add(FramePhase phase, Hook hook);
    static void remove(Id id);
    static void run(FramePhase phase);
};

}  // namespace platform::runtime
