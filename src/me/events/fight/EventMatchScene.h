#pragma once
// What the league screen and its rival tip report.

namespace me::events::fight {

struct EventMatchScene {
    static constexpr const char* home_btn = "close_btn";
    static constexpr const char* visit_btn = "visit_btn";
    static constexpr const char* fight_btn = "fight_btn";
    static constexpr const char* config_btn = "config_btn";
    static constexpr const char* gate_btn = "gate_btn";
    static constexpr const char* closeMatchTip = "closeMatchTip";
};

}  // namespace me::events::fight
