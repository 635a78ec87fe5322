#pragma once
// The guild-lottery draws of one server day (the day number as text).

#include <string>
#include <vector>

#include "me/model/vo/guild/GuildLotterItemVo.h"

namespace me::model::vo::guild {

struct GuildLotterVo {
    std::string dayKey;
    std::vector<GuildLotterItemVo> lotterRecord;
};

}  // namespace me::model::vo::guild
