#pragma once
// One ranked player of an activity's points ranking.

#include <cstdint>
#include <string>
#include <vector>

#include "fw/utils/JSONUtil.h"
#include "platform/data/RecordFields.h"

namespace me::model::vo::minigame {

struct MiniGameRankUser {
    std::string name;
    double point = 0;

    static const platform::data::RecordFields<MiniGameRankUser>& fields() {
        static const auto t = platform::data::RecordFields<MiniGameRankUser>()
                                  .add("name", &MiniGameRankUser::name)
                                  .add("point", &MiniGameRankUser::point);
        return t;
    }
    // One record per object of a list; anything else gives none.
    static std::vector<MiniGameRankUser> listOf(const platform::data::Value& list) {
        std::vector<MiniGameRankUser> out;
        if (!list.isArray()) return out;
        fw::utils::JSONUtil::RowReader<MiniGameRankUser> reader;
        for (const auto& e : list.asArray())
            if (e.isObject()) reader.fill(e, out.emplace_back());
        return out;
    }
};

}  // namespace me::model::vo::minigame
