/*
 * Shifts a server time by the fixed zone offset and splits it with integer arithmetic, using no
 * time zone or calendar function of the device. at() does the whole split for the weekday and text
 * helpers, while timeOfDay needs only the day count and returns a server time again.
 */
#include "me/constant/KingFightClock.h"

#include <cstdio>

namespace me::constant {

namespace {
// Rounds down where plain division rounds towards zero, so times before 1970 land on the right
// day: floorDiv(-1, 86400) is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

KingFightClock::Time KingFightClock::at(std::int64_t serverTime) {
    const std::int64_t local = serverTime + kZoneSeconds;
    const std::int64_t days = floorDiv(local, 86400);
    const std::int64_t secs = local - days * 86400;
    Time t;
    t.hours = static_cast<int>(secs / 3600);
    t.minutes = static_cast<int>(secs % 3600 / 60);
    t.seconds = static_cast<int>(secs % 60);
    // Adding 11, which is 4 for Thursday plus 7, keeps the sum positive for negative days; day 0
    // gives 4, and Sunday is 0.
    t.weekday = static_cast<int>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    // Civil date from the day count.
    const std::int64_t z = days + 719468;
    // z counts days from 1 March of year 0, in eras of 400 years. With years starting in March the
    // leap day comes last; January and February are mp 10 and 11 and belong to the next calendar
    // year.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

int KingFightClock::weekday(std::int64_t serverTime) {
    const int w = at(serverTime).weekday;
    return w == 0 ? 7 : w;
}

std::int64_t KingFightClock::timeOfDay(std::int64_t serverTime, int hours, int minutes, int seconds) {
    // Finds local midnight, then removes the offset: for serverTime 0, which is 08:00 local, the
    // day starts at -28800.
    const std::int64_t dayStart = floorDiv(serverTime + kZoneSeconds, 86400) * 86400 - kZoneSeconds;
    return dayStart + hours * 3600 + minutes * 60 + seconds;
}

std::string KingFightClock::monthDay(std::int64_t serverTime) {
    const auto t = at(serverTime);
    return std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
}

std::string KingFightClock::dateTime(std::int64_t serverTime) {
    const auto t = at(serverTime);
    char hm[16];
    std::snprintf(hm, sizeof hm, "%02d:%02d", t.hours, t.minutes);
    return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日" + hm;
}

}  // namespace me::constant
