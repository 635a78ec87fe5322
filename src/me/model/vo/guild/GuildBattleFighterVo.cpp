/*
 * Works out the fill of a fighter's HP bar and holds the table that ties the record's keys to its
 * members.
 */
#include "me/model/vo/guild/GuildBattleFighterVo.h"

#include <algorithm>
#include <cmath>

namespace me::model::vo::guild {

double GuildBattleFighterVo::hpShare() const {
    // Tests written as !(x > 0) also catch NaN, and a maxhp of 0 must not reach the division.
    if (lost() || !(maxhp > 0) || !std::isfinite(hp)) return 0;
    // No lower clamp is needed, as lost() has already sent HP of 0 or less away; 150 of 120 gives
    // 1.
    return std::min(1.0, hp / maxhp);
}

const platform::data::RecordFields<GuildBattleFighterVo>& GuildBattleFighterVo::fields() {
    static const auto t = platform::data::RecordFields<GuildBattleFighterVo>()
                              .add("name", &GuildBattleFighterVo::name)
                              .add("level", &GuildBattleFighterVo::level)
                              .add("hp", &GuildBattleFighterVo::hp)
                              .add("maxhp", &GuildBattleFighterVo::maxhp)
                              .add("img", &GuildBattleFighterVo::img)
                              .add("continuousWinNum", &GuildBattleFighterVo::continuousWinNum);
    return t;
}

}  // namespace me::model::vo::guild
