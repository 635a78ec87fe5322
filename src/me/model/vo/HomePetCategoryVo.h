#pragma once
// One grade band of the homeland score: from the grade `category` on, `point` points a pet.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetCategoryVo {
    std::string id, category, point;

    static const platform::data::RecordFields<HomePetCategoryVo>& fields() {
        static const auto t = platform::data::RecordFields<HomePetCategoryVo>()
                                  .add("id", &HomePetCategoryVo::id)
                                  .add("category", &HomePetCategoryVo::category)
                                  .add("point", &HomePetCategoryVo::point);
        return t;
    }
};

}  // namespace me::model::vo
