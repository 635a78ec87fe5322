/*
 * Names the recommended-guilds panel's callbacks, sharing its close, apply, quick-join and found
 * texts with EventListGuild.
 */
#pragma once
// The callback names of the recommended-guilds panel.

namespace me::events::guild {

struct EventRmdGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* apply_click = "apply_click";
    static constexpr const char* quickJoin_click = "quickJoin_click";
    static constexpr const char* guildList_click = "guildList_click";
    static constexpr const char* guildRmd_click = "guildRmd_click";
    // A separate callback from found_click below; the two strings never compare equal.
    static constexpr const char* guildFound_click = "guildFound_click";
    static constexpr const char* found_click = "found_click";
};

}  // namespace me::events::guild
