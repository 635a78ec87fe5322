#pragma once
// One level reward of the festival lottery.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DuanwuLotterLevelRewardVo {
    std::string id;

    static const platform::data::RecordFields<DuanwuLotterLevelRewardVo>& fields() {
        static const auto t = platform::data::RecordFields<DuanwuLotterLevelRewardVo>().add(
            "id", &DuanwuLotterLevelRewardVo::id);
        return t;
    }
};

}  // namespace me::model::vo
