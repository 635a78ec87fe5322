#pragma once
// The callback names of the founding panel.

namespace me::events::guild {

struct EventFoundGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* found_click = "found_click";
};

}  // namespace me::events::guild
