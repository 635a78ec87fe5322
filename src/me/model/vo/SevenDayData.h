/*
 * Holds one reward row and the name table that SevenDayOpenVo relies on when it turns a decoded
 * list into rows.
 */
#pragma once
// One reward row of a seven-day carnival goal kind.

#include <string>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct SevenDayData {
    std::string id;
    // Kept as text; convert it before comparing amounts, since "100" sorts before "20" as a
    // string.
    std::string cost;
    platform::data::Value reward;  // catalog item ids
    std::string type;

    static const platform::data::RecordFields<SevenDayData>& fields() {
        static const auto t = platform::data::RecordFields<SevenDayData>()
                                  .add("id", &SevenDayData::id)
                                  .add("cost", &SevenDayData::cost)
                                  .add("reward", &SevenDayData::reward)
                                  .add("type", &SevenDayData::type);
        return t;
    }
};

}  // namespace me::model::vo
