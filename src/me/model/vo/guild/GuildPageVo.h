#pragma once
// What the guild list and the recommended guilds show: the guilds, the page number, the total
// number of guilds and whether the player has a guild.

#include <cstdint>
#include <memory>
#include <vector>

#include "me/model/vo/guild/GuildModel.h"

namespace me::model::vo::guild {

struct GuildPageVo {
    std::vector<std::shared_ptr<GuildModel>> guilds;
    std::int32_t page = 1;
    std::int32_t total = 0;
    bool haveGuild = false;
};

}  // namespace me::model::vo::guild
