#pragma once
// The player's state in the barrel game, from the main reply; smash replies add their points and
// one smash, level claims mark their flags.

#include <cstdint>

#include "me/model/vo/huodong/RewardFlags.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo::minigame {

struct MiniGameUserInfo {
    std::int32_t hammer = 0;
    std::int32_t goldEggPoint = 0;
    platform::data::Value goldEggLvReward = platform::data::Value::array();
    std::int32_t hammerCount = 0;

    bool taken(std::int32_t level) const { return huodong::RewardFlags::taken(goldEggLvReward, level); }
    void markTaken(std::int32_t level) { huodong::RewardFlags::mark(goldEggLvReward, level); }

    static const platform::data::RecordFields<MiniGameUserInfo>& fields() {
        using V = MiniGameUserInfo;
        static const auto t = platform::data::RecordFields<V>()
                                  .add("hammer", &V::hammer)
                                  .add("goldEggPoint", &V::goldEggPoint)
                                  .add("goldEggLvReward", &V::goldEggLvReward, platform::data::FieldType::Any)
                                  .add("hammerCount", &V::hammerCount);
        return t;
    }
};

}  // namespace me::model::vo::minigame
