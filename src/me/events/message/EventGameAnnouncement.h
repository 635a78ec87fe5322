#pragma once
// The game announcement's callback names.

namespace me::events::message {

struct EventGameAnnouncement {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* active_btn = "active_btn";
};

}  // namespace me::events::message
