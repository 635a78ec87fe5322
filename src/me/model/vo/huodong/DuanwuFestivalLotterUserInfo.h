#pragma once
// The player's state in the festival card flip, from the main-information reply; deal and flip
// replies add their points, level claims mark their flags.

#include <cstdint>

#include "me/model/vo/huodong/RewardFlags.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo::huodong {

struct DuanwuFestivalLotterUserInfo {
    std::int32_t duanwuFestivalLotterPoint = 0;
    platform::data::Value duanwuFestivalLotterLvReward = platform::data::Value::array();

    bool taken(std::int32_t level) const { return RewardFlags::taken(duanwuFestivalLotterLvReward, level); }
    void markTaken(std::int32_t level) { RewardFlags::mark(duanwuFestivalLotterLvReward, level); }

    static const platform::data::RecordFields<DuanwuFestivalLotterUserInfo>& fields() {
        using V = DuanwuFestivalLotterUserInfo;
        static const auto t = platform::data::RecordFields<V>()
                                  .add("duanwuFestivalLotterPoint", &V::duanwuFestivalLotterPoint)
                                  .add("duanwuFestivalLotterLvReward", &V::duanwuFestivalLotterLvReward,
                                       platform::data::FieldType::Any);
        return t;
    }
};

}  // namespace me::model::vo::huodong
