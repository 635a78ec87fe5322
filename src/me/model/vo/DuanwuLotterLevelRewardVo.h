/*
 * Describes one reward level of the lottery with text cells and a single number, the point limit,
 * tied to their keys by a static table.
 */
#pragma once
// One level reward of the festival lottery.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DuanwuLotterLevelRewardVo {
    std::string tid;
    std::string id;
    // The points total at which this level ends.
    std::int32_t maxpoint = 0;
    std::string itemid;
    std::string tag;
    std::string tag2;
    std::string tag3;

    static const platform::data::RecordFields<DuanwuLotterLevelRewardVo>& fields() {
        using V = DuanwuLotterLevelRewardVo;
        // A misspelled key still compiles, since only the member pointers are checked. The table
        // is built once, at the first call, and holds no record's values.
        static const auto t = platform::data::RecordFields<V>()
                                  .add("tid", &V::tid)
                                  .add("id", &V::id)
                                  .add("maxpoint", &V::maxpoint)
                                  .add("itemid", &V::itemid)
                                  .add("tag", &V::tag)
                                  .add("tag2", &V::tag2)
                                  .add("tag3", &V::tag3);
        return t;
    }
};

}  // namespace me::model::vo
