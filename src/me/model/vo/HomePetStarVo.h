#pragma once
// The homeland score of one strengthening star.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetStarVo {
    std::string id;

    static const platform::data::RecordFields<HomePetStarVo>& fields() {
        static const auto t = platform::data::RecordFields<HomePetStarVo>().add("id", &HomePetStarVo::id);
        return t;
    }
};

}  // namespace me::model::vo
