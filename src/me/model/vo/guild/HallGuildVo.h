#pragma once
// The body of the guild hall's notifications: the guild, the viewer's membership, the level row,
// the member list and the journal (none until loaded), and the pending count of the badge; an
// action's member acted on, declaration text or wanted quick-join state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/model/vo/GuildLevel.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/InfoLogGuild.h"
#include "me/model/vo/guild/UserGuildModel.h"

namespace me::model::vo::guild {

struct HallGuildVo {
    std::shared_ptr<GuildModel> guild;
    std::shared_ptr<UserGuildModel> member;
    std::shared_ptr<const GuildLevel> level;
    std::optional<std::vector<std::shared_ptr<UserGuildModel>>> members;
    std::optional<std::vector<std::shared_ptr<InfoLogGuild>>> journal;
    std::int32_t count = -1;
    std::shared_ptr<UserGuildModel> target;
    std::string text;
    bool flag = false;
};

}  // namespace me::model::vo::guild
