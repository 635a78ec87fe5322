#pragma once
// One reward band of the elixir-king contest.

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DanwangRankVo {
    std::string id;

    static const platform::data::RecordFields<DanwangRankVo>& fields() {
        static const auto t = platform::data::RecordFields<DanwangRankVo>().add("id", &DanwangRankVo::id);
        return t;
    }
};

}  // namespace me::model::vo
