#pragma once
// Progress of one byte load: bytes loaded and total, start time and whole percent; a "change"
// event goes out whenever the percent changes.

#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace me::view::panel::fight::arenas {

class LoadData : public platform::events::EventDispatcher {
  public:
    // percent := 0, start time := now (runtime clock, milliseconds).
    void reset(double nowMs);
    // A total of 0 changes nothing.
    void calcPercent(std::uint64_t loaded, std::uint64_t total);
    int percent() const { return percent_; }
    std::uint32_t bytesLoaded() const { return loaded_; }
    std::uint32_t bytesTotal() const { return total_; }
    double startTime() const { return startTime_; }
    // "1KB/10KB"
    std::string bytesInfo() const;
    // Whole kilobytes per second since the start.
    std::int64_t speedInfo(double nowMs) const;

  private:
    std::uint32_t loaded_ = 0, total_ = 0;
    double startTime_ = 0;
    int percent_ = 0;
};

}  // namespace me::view::panel::fight::arenas
