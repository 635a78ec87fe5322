#pragma once
// One reward band of the building contest.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct JianzhuRankVo {
    std::string id;
    std::string reward;  // "item id|count", a pet or a stone

    static const platform::data::RecordFields<JianzhuRankVo>& fields() {
        static const auto t = platform::data::RecordFields<JianzhuRankVo>()
                                  .add("id", &JianzhuRankVo::id)
                                  .add("reward", &JianzhuRankVo::reward);
        return t;
    }
};

}  // namespace me::model::vo
