#pragma once
// The paid broadcast window's callback names.

namespace me::events::message {

struct EventUserSendSysMessage {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* note_click = "note_click";
};

}  // namespace me::events::message
