#pragma once
// One duel of a town's guild battle: the attacking and the defending guild's fighter, either of
// which the reply may leave out.

#include <optional>
#include <vector>

#include "me/model/vo/guild/GuildBattleFighterVo.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct GuildBattleVo {
    std::optional<GuildBattleFighterVo> vsAtkUser;
    std::optional<GuildBattleFighterVo> vsDefUser;

    // The duels of a `vsInfoList`, in list order; anything but a list gives none.
    static std::vector<GuildBattleVo> listOf(const platform::data::Value& vsInfoList);
};

}  // namespace me::model::vo::guild
