#pragma once
// The one source of the device's wall clock and local time zone, replaceable in tests.

#include <cstdint>
#include <functional>

namespace fw::utils::kvb {

class KvbUtil {
  public:
    // Current time in epoch milliseconds.
    static double timestamp();
    // Offset of the device's local time zone from UTC, in seconds, at the given epoch milliseconds.
    static std::int64_t localOffsetSeconds(double epochMs);

    // Tests pin the clock and the zone; an empty function restores the system's.
    static void setClock(std::function<double()> clock);
    static void setLocalOffset(std::function<std::int64_t(double epochMs)> offset);
};

}  // namespace fw::utils::kvb
