/*
 * Converts epoch seconds to a calendar date with integer arithmetic alone, after shifting them
 * into the server's zone; the device's time zone plays no part.
 */
#include "me/model/vo/signin/ServerDate.h"
#include "platform/data/Value.h"

#include <cmath>

namespace me::model::vo::signin {

ServerDate ServerDate::of(double seconds) {
    ServerDate out;
    if (!std::isfinite(seconds)) return out;
    // The floor keeps times before the epoch on the right day. Second 57600 plus 28800 is exactly
    // 86400, so day 1 and 1970/1/2 begin there.
    const auto z0 = platform::data::Value(std::floor((seconds + kZoneSeconds) / 86400.0)).toInt();
    // Civil date of a day count (days since 1970-01-01), by eras of 400 years.
    const std::int64_t z = z0 + 719468;
    // Division truncates toward zero, so a negative count is lowered first to round down.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years are counted from March, which puts the leap day last. Day 0 gives doy 306 and mp 10,
    // hence January, and the year moves from 1969 to 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    out.year = static_cast<std::int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    out.month = static_cast<std::int32_t>(m);
    out.day = static_cast<std::int32_t>(d);
    out.monthDays = daysIn(out.year, out.month);
    return out;
}

// A month outside 1 to 12 gives 31. February has 29 days in 2000 but 28 in 1900.
std::int32_t ServerDate::daysIn(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

std::string ServerDate::text() const {
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

}  // namespace me::model::vo::signin
