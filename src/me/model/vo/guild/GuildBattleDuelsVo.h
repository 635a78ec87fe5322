#pragma once
// The body that fills a duel list: the reply's header and its duels.

#include <vector>

#include "me/model/vo/guild/GuildBattleVo.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct GuildBattleDuelsVo {
    platform::data::Value header;
    std::vector<GuildBattleVo> duels;
};

}  // namespace me::model::vo::guild
