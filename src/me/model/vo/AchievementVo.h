#pragma once
// One achievement of table $update_Achievement: a ladder of levels by count thresholds, each level
// with a title, a badge and a reward. L below is the level a value reaches: the number of
// thresholds at or under it.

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
    std::int32_t levels() const { return static_cast<std::int32_t>(thresholds().size()); }
    // The threshold of level k (1 = the first); 0 outside the levels.
    std::int32_t thresholdOf(std::int32_t k) const {
        return k >= 1 && k <= levels() ? thresholds()[static_cast<std::size_t>(k - 1)] : 0;
    }
    // With next the first threshold above v, without the first at or above it; the last when none.
    std::int32_t getNextValue(double v, bool next) const;
    // The reward name of level L+1 (next) or L; level n once L is n.
    std::string getRewardPerLv(double v, bool next) const;
    // The first title below level 1; else the title of level L, or L+1 with next ("" past the last).
    std::string achieveName(double v, bool next) const;
    std::string imgHuiZhang(double v) const;
    std::string tuBiaoUrl() const;
    std::string diSeUrl() const;
    std::string getAchievementMessage(double v) const;
    // The reward item id of level k (1 = the first level); "" past the levels.
    std::string rewardOfLevel(std::int32_t k) const;

    static const platform::data::RecordFields<AchievementVo>& fields();

  private:
    const std::vector<std::int32_t>& thresholds() const;
    const std::vector<std::string>& titles() const;
    // Cached on first use: the row's texts are never changed once read.
    mutable std::vector<std::int32_t> thresholds_;
    mutable std::vector<std::string> titles_;
    mutable bool parsed_ = false;
    void parse() const;
};

}  // namespace me::model::vo
