#pragma once
// One guild-lottery draw: the prize cell (1 to 8) and the item won.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::guild {

struct GuildLotterItemVo {
    std::int32_t index = 0;
    std::string itemId;

    static const platform::data::RecordFields<GuildLotterItemVo>& fields() {
        static const auto t = platform::data::RecordFields<GuildLotterItemVo>()
                                  .add("index", &GuildLotterItemVo::index)
                                  .add("itemId", &GuildLotterItemVo::itemId);
        return t;
    }
};

}  // namespace me::model::vo::guild
