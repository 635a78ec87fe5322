#pragma once
// One star band of the homeland score: from the star count `name` on, `conditions` points a pet.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetStarVo {
    std::string id, name, conditions;

    static const platform::data::RecordFields<HomePetStarVo>& fields() {
        static const auto t = platform::data::RecordFields<HomePetStarVo>()
                                  .add("id", &HomePetStarVo::id)
                                  .add("name", &HomePetStarVo::name)
                                  .add("conditions", &HomePetStarVo::conditions);
        return t;
    }
};

}  // namespace me::model::vo
