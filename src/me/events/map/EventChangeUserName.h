#pragma once
// The callback names of the rename window.

namespace me::events::map {

struct EventChangeUserName {
    static constexpr const char* ok_btn = "ok_btn";
    static constexpr const char* cancel_btn = "cancel_btn";
};

}  // namespace me::events::map
