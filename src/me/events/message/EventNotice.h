#pragma once
// The level notice queue's callback names; each value equals its name.

namespace me::events::message {

struct EventNotice {
    static constexpr const char* lvUP_cmd = "lvUP_cmd";
    static constexpr const char* close_cmd = "close_cmd";
};

}  // namespace me::events::message
