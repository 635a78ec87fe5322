#pragma once
// A clock that moves only when told to: tests step time exactly.

#include "platform/runtime/Clock.h"

namespace platform::runtime {

class ManualClock : public Clock {
  public:
    explicit ManualClock(std::int64_t start = 0) : now_(start) {}
    std::int64_t now() const override { return now_; }
    // Negative steps are ignored: the runtime clock never goes back.
    void advance(std::int64_t ms) {
        if (ms > 0) now_ += ms;
    }
    void set(std::int64_t ms) {
        if (ms > now_) now_ = ms;
    }

  private:
    std::int64_t now_;
};

}  // namespace platform::runtime
