#pragma once
// The body that opens the town bidding: the town's record from the last main information, its id
// and the guild record whose fund the bid is tested against.

#include <cstdint>
#include <memory>

#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/model/vo/guild/GuildModel.h"

namespace me::model::vo::guild {

struct GuildBattleBiddingVo {
    GuildBattleTownVo town;
    std::int32_t townId = 0;
    std::shared_ptr<GuildModel> guild;
};

}  // namespace me::model::vo::guild
