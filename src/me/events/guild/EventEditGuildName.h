#pragma once
// The callback names of the guild rename panel.

namespace me::events::guild {

struct EventEditGuildName {
    static constexpr const char* ok_click = "ok_click";
    static constexpr const char* close_click = "close_click";
};

}  // namespace me::events::guild
