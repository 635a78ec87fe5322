#pragma once
// One nurturing-master level, keyed by `leve`.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PeiyuInfoData {
    std::string leve;

    static const platform::data::RecordFields<PeiyuInfoData>& fields() {
        static const auto t = platform::data::RecordFields<PeiyuInfoData>().add("leve", &PeiyuInfoData::leve);
        return t;
    }
};

}  // namespace me::model::vo
