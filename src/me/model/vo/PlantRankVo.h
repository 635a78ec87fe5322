#pragma once
// One reward row of the planting contest: its place band ("first|last") and what it gives
// ("pet kind|diamonds").

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PlantRankVo {
    std::string id;
    std::string rank;
    std::string scene;
    std::string name;

    static const platform::data::RecordFields<PlantRankVo>& fields() {
        static const auto t = platform::data::RecordFields<PlantRankVo>()
                                  .add("id", &PlantRankVo::id)
                                  .add("rank", &PlantRankVo::rank)
                                  .add("scene", &PlantRankVo::scene)
                                  .add("name", &PlantRankVo::name);
        return t;
    }
};

}  // namespace me::model::vo
