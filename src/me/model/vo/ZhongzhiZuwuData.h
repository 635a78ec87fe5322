#pragma once
// One crop of the herb garden: its growing time in seconds, yield, planter experience and price
// in gold (all texts as the table sends them).

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZhongzhiZuwuData {
    std::string id, name, time, getcunts, exp, gold;

    static const platform::data::RecordFields<ZhongzhiZuwuData>& fields() {
        static const auto t = platform::data::RecordFields<ZhongzhiZuwuData>()
                                  .add("id", &ZhongzhiZuwuData::id)
                                  .add("name", &ZhongzhiZuwuData::name)
                                  .add("time", &ZhongzhiZuwuData::time)
                                  .add("getcunts", &ZhongzhiZuwuData::getcunts)
                                  .add("exp", &ZhongzhiZuwuData::exp)
                                  .add("gold", &ZhongzhiZuwuData::gold);
        return t;
    }
};

}  // namespace me::model::vo
