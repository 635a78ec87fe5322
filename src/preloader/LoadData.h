#pragma once
// The progress record of one download: bytes loaded and announced, and the whole percent.

#include <cstdint>

namespace preloader {

class LoadData {
  public:
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }
    int percent() const { return percent_; }

    // Does nothing while the total is not announced; true when the whole percent changed.
    bool calcPercent(std::uint64_t loaded, std::uint64_t total);

  private:
    std::uint64_t loaded_ = 0;
    std::uint64_t total_ = 0;
    int percent_ = 0;
};

}  // namespace preloader
