#pragma once
// One fighter of a guild-battle duel as the server sent it; the win streak is raised by the tally.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::guild {

struct GuildBattleFighterVo {
    std::string name;
    double level = 0;
    double hp = 0;  // left at the duel's end; 0 or less lost it
    double maxhp = 0;
    std::string img;
    std::int32_t continuousWinNum = 0;

    bool lost() const { return !(hp > 0); }
    // The HP bar's fill, 0 to 1.
    double hpShare() const;

    static const platform::data::RecordFields<GuildBattleFighterVo>& fields();
};

}  // namespace me::model::vo::guild
