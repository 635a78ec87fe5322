#include "osvan/core/managers/LogManager.h"

#include <cmath>
#include <cstdio>

#include "fw/utils/DeviceClock.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "platform/native/SecretMask.h"

namespace osvan::core::managers {

using fw::utils::kvb::KvbUtil;

std::string LogManager::formatTimeToString(double epochMs) {
    const auto t = fw::utils::DeviceClock::toLocal(static_cast<std::int64_t>(std::floor(epochMs / 1000.0)));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", t.year, t.month, t.day, t.hours, t.minutes,
                  t.seconds);
    return buf;
}

void LogManager::print(std::string_view level, std::string_view reporter,
                       const std::vector<std::string>& values, std::uint32_t colour) {
    if (!enabled) return;
    const double ts = KvbUtil::timestamp();
    std::string line = "[" + formatTimeToString(ts) + " = " + platform::data::Value(ts).toString() + "][";
    line += level;
    line += "][";
    line += reporter;
    line += "]";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += " ";
        line += values[i];
    }
    // Secrets never reach a kept or written line.
    line = platform::native::SecretMask::shared().apply(line);
    lines_.push_back(line);
    if (debugOutput_) std::fprintf(stderr, "%s\n", line.c_str());
    if (consoleLines_.size() > 500) consoleLines_.clear();
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", colour & 0xFFFFFF);
    consoleLines_.push_back("<font color=\"#" + std::string(hex) + "\">" + line + "</font>");
}

}  // namespace osvan::core::managers
