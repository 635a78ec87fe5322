#pragma once
// The clock a player uses when it is given none: the machine's, in milliseconds from its creation.

#include <functional>
#include <memory>

#include "platform/runtime/SystemClock.h"

namespace platform::media {

inline std::function<double()> systemClock() {
    auto clock = std::make_shared<runtime::SystemClock>();
    return [clock] { return static_cast<double>(clock->now()); };
}

}  // namespace platform::media
