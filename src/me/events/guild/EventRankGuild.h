#pragma once
// The callback names of the guild ranking panel.

namespace me::events::guild {

struct EventRankGuild {
    static constexpr const char* close_click = "close_click";
};

}  // namespace me::events::guild
