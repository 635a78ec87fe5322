#pragma once
// What the arena gate detail reports to its mediator.

namespace me::events::fight {

struct EventArenas {
    static constexpr const char* OK_btn = "OK_Btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* saodang_btn = "saodang_btn";
    static constexpr const char* look_btn = "look_Btn";
    static constexpr const char* select_btn = "select_btn";
};

}  // namespace me::events::fight
