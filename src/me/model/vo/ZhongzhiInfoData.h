#pragma once
// One planting-master level, keyed by `leve`: its title, the experience of its bar and the crops
// it unlocks (comma-separated item ids).

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZhongzhiInfoData {
    std::string leve, name, exp, unlockitem;

    static const platform::data::RecordFields<ZhongzhiInfoData>& fields() {
        static const auto t = platform::data::RecordFields<ZhongzhiInfoData>()
                                  .add("leve", &ZhongzhiInfoData::leve)
                                  .add("name", &ZhongzhiInfoData::name)
                                  .add("exp", &ZhongzhiInfoData::exp)
                                  .add("unlockitem", &ZhongzhiInfoData::unlockitem);
        return t;
    }
};

}  // namespace me::model::vo
