#pragma once
// The king tournament's calendar: weekdays, hours and dates of a server time are read in the
// server's zone (UTC+8), whatever the device's zone, so a player abroad sees the same stages,
// sign-up period and bars as the server decides them.

#include <cstdint>
#include <string>

#include "platform/runtime/DeviceClock.h"

namespace me::constant {

struct KingFightClock {
    static constexpr std::int64_t kZoneSeconds = 28800;
    using Time = platform::runtime::DeviceClock::LocalTime;

    static Time at(std::int64_t serverTime);
    // Monday 1 … Saturday 6, Sunday 7.
    static int weekday(std::int64_t serverTime);
    // The server time of hh:mm:ss on the server day of serverTime.
    static std::int64_t timeOfDay(std::int64_t serverTime, int hours, int minutes = 0, int seconds = 0);
    // "12月28日".
    static std::string monthDay(std::int64_t serverTime);
    // "2026年12月28日 09:05".
    static std::string dateTime(std::int64_t serverTime);
};

}  // namespace me::constant
