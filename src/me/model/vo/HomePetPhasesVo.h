#pragma once
// One cultivation-realm band of the homeland score: up to the realm `id`, `conditions` points a pet.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetPhasesVo {
    std::string id, conditions;

    static const platform::data::RecordFields<HomePetPhasesVo>& fields() {
        static const auto t = platform::data::RecordFields<HomePetPhasesVo>()
                                  .add("id", &HomePetPhasesVo::id)
                                  .add("conditions", &HomePetPhasesVo::conditions);
        return t;
    }
};

}  // namespace me::model::vo
