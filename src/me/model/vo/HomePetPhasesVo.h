#pragma once
// The homeland score of one soaring stage.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetPhasesVo {
    std::string id;

    static const platform::data::RecordFields<HomePetPhasesVo>& fields() {
        static const auto t = platform::data::RecordFields<HomePetPhasesVo>().add("id", &HomePetPhasesVo::id);
        return t;
    }
};

}  // namespace me::model::vo
