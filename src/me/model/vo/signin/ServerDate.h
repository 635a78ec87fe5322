#pragma once
// A calendar date of the server's zone (UTC+8), whatever the device's zone: the sign-in month,
// its length, and the dates the welfare windows write.

#include <cstdint>
#include <string>

namespace me::model::vo::signin {

struct ServerDate {
    static constexpr std::int64_t kZoneSeconds = 28800;

    std::int32_t year = 1970, month = 1, day = 1;
    // Days of the month, 28 to 31.
    std::int32_t monthDays = 31;

    // The date of an epoch second; a time that is not finite gives 1970/1/1.
    static ServerDate of(double seconds);
    static std::int32_t daysIn(std::int32_t year, std::int32_t month);
    // year/month/day without leading zeros.
    std::string text() const;
};

}  // namespace me::model::vo::signin
