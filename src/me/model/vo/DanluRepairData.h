#pragma once
// The price of one repair of the elixir furnace: the n-th repair of a day costs row n.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanluRepairData {
    std::string id;
    // JSON with one key, "g", "c" or "h", and the amount.
    std::string num;

    static const platform::data::RecordFields<DanluRepairData>& fields() {
        static const auto t = platform::data::RecordFields<DanluRepairData>()
                                  .add("id", &DanluRepairData::id)
                                  .add("num", &DanluRepairData::num);
        return t;
    }
};

}  // namespace me::model::vo
