#pragma once
// The callback names of the guild tree.

namespace me::events::guildBattle {

struct EventGuildPlant {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* plant_btn = "plant_btn";
    static constexpr const char* pick_btn = "pick_btn";
    static constexpr const char* refresh_btn = "refresh_btn";
};

}  // namespace me::events::guildBattle
