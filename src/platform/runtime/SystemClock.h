/*
 * Reads the steady clock, so setting the system time never makes it jump or run backwards; the
 * result is cut to whole milliseconds, so 1.9 ms reads as 1.
 */
#pragma once
// The real clock, counting from its construction.

#include <chrono>

#include "platform/runtime/Clock.h"

namespace platform::runtime {

class SystemClock : public Clock {
  public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    std::int64_t now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     start_)
            .count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform::runtime
