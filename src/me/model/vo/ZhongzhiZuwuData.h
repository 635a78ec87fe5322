#pragma once
// One crop of the plantation.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZhongzhiZuwuData {
    std::string id;

    static const platform::data::RecordFields<ZhongzhiZuwuData>& fields() {
        static const auto t =
            platform::data::RecordFields<ZhongzhiZuwuData>().add("id", &ZhongzhiZuwuData::id);
        return t;
    }
};

}  // namespace me::model::vo
