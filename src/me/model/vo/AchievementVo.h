#pragma once
// One achievement of table $update_Achievement: a ladder of levels by count thresholds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct AchievementVo {
    std::int32_t id = 0;
    std::string name;  // level titles, comma-separated
    std::string tag;
    std::string content;    // JSON text: level -> {itemid, itemname}
    std::string contentss;  // thresholds, comma-separated, ascending

    // The 0-based position of the first threshold above v; the number of thresholds when none is.
    std::int32_t getLvlByValue(double v) const;
    bool isNewLvl(double oldValue, double newValue) const {
        return getLvlByValue(newValue) > getLvlByValue(oldValue);
    }
    // The reward item id of level k (1 = the first level); "" past the levels.
    std::string rewardOfLevel(std::int32_t k) const;

    static const platform::data::RecordFields<AchievementVo>& fields();
};

}  // namespace me::model::vo
