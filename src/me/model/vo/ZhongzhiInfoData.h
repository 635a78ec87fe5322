#pragma once
// One planting-master level, keyed by `leve`.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZhongzhiInfoData {
    std::string leve;

    static const platform::data::RecordFields<ZhongzhiInfoData>& fields() {
        static const auto t =
            platform::data::RecordFields<ZhongzhiInfoData>().add("leve", &ZhongzhiInfoData::leve);
        return t;
    }
};

}  // namespace me::model::vo
