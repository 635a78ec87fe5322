#pragma once
// One reward band of the breeding rank.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PetRankVo {
    std::string id;

    static const platform::data::RecordFields<PetRankVo>& fields() {
        static const auto t = platform::data::RecordFields<PetRankVo>().add("id", &PetRankVo::id);
        return t;
    }
};

}  // namespace me::model::vo
