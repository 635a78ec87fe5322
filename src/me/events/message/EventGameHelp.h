#pragma once
// The callback names of the game help.

namespace me::events::message {

struct EventGameHelp {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::message
