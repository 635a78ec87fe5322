#pragma once
// The device's wall clock and time zone as the date texts see them. The players are in UTC+8, so
// that is the default zone; tests fix both the zone and the clock here.

#include <cstdint>
#include <functional>

namespace platform::runtime {

class DeviceClock {
  public:
    struct LocalTime {
        int year = 1970;
        int month = 1;  // 1..12
        int day = 1;    // 1..31
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int weekday = 4;  // 0 Sunday .. 6 Saturday
    };

    static constexpr std::int64_t kDefaultUtcOffset = 8 * 3600;

    // Seconds since the epoch, from the system clock unless a source is set.
    static std::int64_t nowSeconds();
    static void setNowSource(std::function<std::int64_t()> source);
    // Milliseconds since the epoch, from the same source (the log and the player's clock need them).
    static double nowMilliseconds();
    // A source in milliseconds; nowSeconds reads it too unless a seconds source is set.
    static void setNowMsSource(std::function<double()> source);

    static std::int64_t utcOffsetSeconds();
    static void setUtcOffsetSeconds(std::int64_t offset);

    // Restores the system clock and UTC+8.
    static void reset();

    // The local calendar time of an epoch timestamp in the device's zone.
    static LocalTime toLocal(std::int64_t epochSeconds);
};

}  // namespace platform::runtime
