#pragma once
// The callback names of the guild activity menu.

namespace me::events::guildBattle {

struct EventGuildActivity {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* lotter_Btn = "lotter_Btn";
    static constexpr const char* plant_Btn = "plant_Btn";
};

}  // namespace me::events::guildBattle
