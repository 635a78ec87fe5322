#pragma once
// One homeland grade.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomeLevelVo {
    std::string id;

    static const platform::data::RecordFields<HomeLevelVo>& fields() {
        static const auto t = platform::data::RecordFields<HomeLevelVo>().add("id", &HomeLevelVo::id);
        return t;
    }
};

}  // namespace me::model::vo
