#pragma once
// The forum announcement's callback names.

namespace me::events::message {

struct EventBREVForumAnnouncement {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* goto_btn = "goto_btn";
};

}  // namespace me::events::message
