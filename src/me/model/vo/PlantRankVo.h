#pragma once
// One reward band of the planting contest.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PlantRankVo {
    std::string id;

    static const platform::data::RecordFields<PlantRankVo>& fields() {
        static const auto t = platform::data::RecordFields<PlantRankVo>().add("id", &PlantRankVo::id);
        return t;
    }
};

}  // namespace me::model::vo
