#pragma once
// The callback names of the applications panel.

namespace me::events::guild {

struct EventManaApplyGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* agree_click = "agree_click";
    static constexpr const char* refuse_click = "refuse_click";
};

}  // namespace me::events::guild
