#pragma once
// The callback name of the head-icon window.

namespace me::events::map {

struct EventChangeHeadIcon {
    static constexpr const char* ok_btn = "ok_btn";
};

}  // namespace me::events::map
