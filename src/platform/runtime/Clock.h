#pragma once
// Milliseconds since the runtime started (getTimer).

#include <cstdint>

namespace platform::runtime {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
};

}  // namespace platform::runtime
