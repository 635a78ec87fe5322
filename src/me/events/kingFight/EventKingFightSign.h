#pragma once
// What the sign-up screen reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightSign {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* request_btn = "request_btn";
    static constexpr const char* config_btn = "config_btn";
    static constexpr const char* sign_btn = "sign_btn";
};

}  // namespace me::events::kingFight
