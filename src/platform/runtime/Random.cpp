/*
 * Shares one generator across the process, seeded from the system's random device on first use.
 */
#include "platform/runtime/Random.h"

namespace platform::runtime {

Random& Random::global() {
    static Random r(std::random_device{}());
    return r;
}

}  // namespace platform::runtime
