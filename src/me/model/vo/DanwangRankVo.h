#pragma once
// One reward band of the elixir-king contest.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanwangRankVo {
    std::string id;
    // One reward each, "catalog id|count", or "" when the band has none of that kind.
    std::string avatar, diamond, item;

    static const platform::data::RecordFields<DanwangRankVo>& fields() {
        static const auto t = platform::data::RecordFields<DanwangRankVo>()
                                  .add("id", &DanwangRankVo::id)
                                  .add("avatar", &DanwangRankVo::avatar)
                                  .add("diamond", &DanwangRankVo::diamond)
                                  .add("item", &DanwangRankVo::item);
        return t;
    }
};

}  // namespace me::model::vo
