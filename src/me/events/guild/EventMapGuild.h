#pragma once
// The callback names of the guild hub panel.

namespace me::events::guild {

struct EventMapGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* fight_click = "fight_click";
    static constexpr const char* hall_click = "hall_click";
    static constexpr const char* activity_click = "activity_click";
    static constexpr const char* donate_click = "donate_click";
    static constexpr const char* note_click = "note_click";
};

}  // namespace me::events::guild
