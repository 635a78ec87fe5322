#include "preloader/LoadData.h"

namespace preloader {

bool LoadData::calcPercent(std::uint64_t loaded, std::uint64_t total) {
    if (total == 0) return false;
    loaded_ = loaded;
    total_ = total;
    // A server may send more than it announced; the bar never goes past full.
    const std::uint64_t capped = loaded < total ? loaded : total;
    const int percent = static_cast<int>(capped * 100 / total);
    if (percent == percent_) return false;
    percent_ = percent;
    return true;
}

}  // namespace preloader
