#pragma once
// What the arena gate map reports to its mediator.

namespace me::events::fight {

struct EventArenasScene {
    static constexpr const char* gate_btn = "gate_btn";
    static constexpr const char* return_btn = "return_btn";
    static constexpr const char* config_btn = "config_btn";
    static constexpr const char* buy_Btn = "buy_Btn";
    static constexpr const char* loadGateFirstComplete = "loadGateComplete";
    static constexpr const char* look_btn = "look_btn";
    static constexpr const char* home_btn = "home_btn";
};

}  // namespace me::events::fight
