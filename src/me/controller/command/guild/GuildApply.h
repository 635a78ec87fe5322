#pragma once
// Applying to a guild and joining one at once, as the guild list and the recommended guilds both
// do: refused without a call while the player has a guild or holds the most applications; a
// success marks the guild applied to; a full application queue gets its own toast.

#include <functional>
#include <string>

#include "me/model/vo/guild/GuildModel.h"
#include "platform/data/Value.h"

namespace me::controller::command::guild {

class GuildApply {
  public:
    // The message text of an id, "$1"… filled from the values.
    static std::string text(const char* id, const platform::data::ValueArray& values = {});
    // The membership's refusal shown as a toast; true when refused.
    static bool refused();
    static void apply(const me::model::vo::guild::GuildModel& guild, std::function<void()> done);
    // On success the one-button popup with the joined guild's name; its OK runs `closed`.
    static void quickJoin(const me::model::vo::guild::GuildModel& guild, std::function<void()> closed);
    static std::string joinedText(const std::string& guildName);
};

}  // namespace me::controller::command::guild
