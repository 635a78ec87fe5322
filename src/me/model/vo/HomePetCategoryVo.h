#pragma once
// The homeland score of one pet category.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct HomePetCategoryVo {
    std::string id;

    static const platform::data::RecordFields<HomePetCategoryVo>& fields() {
        static const auto t =
            platform::data::RecordFields<HomePetCategoryVo>().add("id", &HomePetCategoryVo::id);
        return t;
    }
};

}  // namespace me::model::vo
