/*
 * Turns raw byte counts into a whole percent, a size text and a speed, and tells listeners when
 * the percent moves.
 */
#include "me/view/panel/fight/arenas/LoadData.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace me::view::panel::fight::arenas {

void LoadData::reset(double nowMs) {
    percent_ = 0;
    startTime_ = nowMs;
}

// Leaving on a zero total also keeps the division below valid.
void LoadData::calcPercent(std::uint64_t loaded, std::uint64_t total) {
    if (total == 0) return;
    loaded_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(loaded, UINT32_MAX));
    total_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
    int p = static_cast<int>(std::floor(100.0 * static_cast<double>(loaded_) / static_cast<double>(total_)));
    // Rounded down, 1 of 3 bytes is 33. A first report of 0 percent equals the reset value and
    // sends no event.
    if (p == percent_) return;
    percent_ = p;
    platform::events::Event e(platform::events::Event::CHANGE);
    dispatchEvent(e);
}

std::string LoadData::bytesInfo() const {
    return std::to_string(loaded_ / 1024) + "KB/" + std::to_string(total_ / 1024) + "KB";
}

// 10240 bytes after 2000 ms give 5; no elapsed time gives 0 instead of a division by zero.
std::int64_t LoadData::speedInfo(double nowMs) const {
    double seconds = (nowMs - startTime_) / 1000;
    if (seconds <= 0) return 0;
    return platform::data::Value(std::floor(loaded_ / 1024.0 / seconds)).toInt();
}

}  // namespace me::view::panel::fight::arenas
