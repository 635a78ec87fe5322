/*
 * Tells the time from a replaceable source or the system clock, and turns epoch seconds into a
 * local calendar date by integer arithmetic. The sources and the zone offset are process-wide, so
 * whatever one caller sets holds for the others until reset().
 */
#include "platform/runtime/DeviceClock.h"

#include <chrono>
#include <cmath>

namespace platform::runtime {

namespace {

std::function<std::int64_t()>& nowSource() {
    static std::function<std::int64_t()> source;
    return source;
}

std::function<double()>& nowMsSource() {
    static std::function<double()> source;
    return source;
}

std::int64_t& utcOffset() {
    static std::int64_t offset = DeviceClock::kDefaultUtcOffset;
    return offset;
}

// Division that rounds down, where C++ rounds toward zero: -1 / 86400 gives -1, so a second before
// the epoch falls on the day before.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

std::int64_t DeviceClock::nowSeconds() {
    // The seconds source wins here and the milliseconds source in nowMilliseconds(); with both
    // set, the two methods may tell different times.
    if (nowSource()) return nowSource()();
    if (nowMsSource()) return static_cast<std::int64_t>(std::floor(nowMsSource()() / 1000.0));
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void DeviceClock::setNowSource(std::function<std::int64_t()> source) {
    nowSource() = std::move(source);
}

double DeviceClock::nowMilliseconds() {
    if (nowMsSource()) return nowMsSource()();
    if (nowSource()) return static_cast<double>(nowSource()()) * 1000.0;
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void DeviceClock::setNowMsSource(std::function<double()> source) {
    nowMsSource() = std::move(source);
}

std::int64_t DeviceClock::utcOffsetSeconds() {
    return utcOffset();
}

void DeviceClock::setUtcOffsetSeconds(std::int64_t offset) {
    utcOffset() = offset;
}

void DeviceClock::reset() {
    nowSource() = {};
    nowMsSource() = {};
    utcOffset() = kDefaultUtcOffset;
}

DeviceClock::LocalTime DeviceClock::toLocal(std::int64_t epochSeconds) {
    // Timestamps come from the server; keep the day count inside a range the arithmetic holds.
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    std::int64_t t = epochSeconds + utcOffset();
    if (t > kLimit) t = kLimit;
    if (t < -kLimit) t = -kLimit;
    // With timestamp 0 and the default zone, t is 28800: day 0, rest 28800, so 08:00.
    const std::int64_t days = floorDiv(t, 86400);
    const std::int64_t rest = t - days * 86400;
    // Civil date from a day count (proleptic Gregorian calendar).
    const std::int64_t z = days + 719468;
    // An era is 400 years, or 146097 days, counted from 1 March of year 0. Day 0 gives z 719468,
    // era 4 and day 135080 of that era.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365: day 135080 gives year 369 of the era, and
    // then day 306 of that year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, which puts the leap day at the year's end. Day 306 gives mp 10
    // and d 1, so 1 January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    LocalTime lt;
    // January and February belong to the next calendar year: 369 + 1600 + 1 is 1970.
    lt.year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    lt.month = static_cast<int>(m);
    lt.day = static_cast<int>(d);
    lt.hours = static_cast<int>(rest / 3600);
    lt.minutes = static_cast<int>(rest % 3600 / 60);
    lt.seconds = static_cast<int>(rest % 60);
    // The epoch's first day was a Thursday.
    lt.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
    return lt;
}

}  // namespace platform::runtime
