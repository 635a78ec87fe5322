#include "osvan/core/managers/LogManager.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "fw/utils/kvb/KvbUtil.h"
#include "platform/native/SecretMask.h"

namespace osvan::core::managers {

using fw::utils::kvb::KvbUtil;

std::string LogManager::formatTimeToString(double epochMs) {
    const double localMs = epochMs + static_cast<double>(KvbUtil::localOffsetSeconds(epochMs)) * 1000.0;
    std::time_t t = static_cast<std::time_t>(std::floor(localMs / 1000.0));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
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
