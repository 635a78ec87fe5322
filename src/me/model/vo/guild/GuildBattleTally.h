#pragma once
// The score and the win streaks of a chain of duels, worked out from the HP each fighter has left;
// and the result of the own guild's last battle.

#include <cstdint>
#include <vector>

#include "me/model/vo/guild/GuildBattleVo.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

struct GuildBattleTally {
    std::int32_t defWins = 0;
    std::int32_t atkWins = 0;

    // Counts the duels and raises the streaks in place. A duel with one fighter missing counts as a
    // win of the one present.
    static GuildBattleTally run(std::vector<GuildBattleVo>& duels);

    // The header's `win` (0 the defending, 1 the attacking guild), worked out afresh over any the
    // server sent: the last duel's HP, else whether anyone defended. A header that is not an object
    // gives -1.
    static std::int32_t lastRecordResult(const platform::data::Value& header,
                                         const std::vector<GuildBattleVo>& duels);
};

}  // namespace me::model::vo::guild
