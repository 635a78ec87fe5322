#pragma once
// The price of one repair of the elixir furnace.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanluRepairData {
    std::string id;

    static const platform::data::RecordFields<DanluRepairData>& fields() {
        static const auto t = platform::data::RecordFields<DanluRepairData>().add("id", &DanluRepairData::id);
        return t;
    }
};

}  // namespace me::model::vo
