/*
 * UIGameLogin passes these names to its callback as plain string literals, so a value changed here
 * must be changed there as well.
 */
#pragma once
// The login screen's callbacks to its mediator.

namespace me::view::panel::login {

struct EventGameLogin {
    static constexpr const char* kix_btn = "kix_btn";
    static constexpr const char* pallo_btn = "pallo_btn";
    static constexpr const char* kvx_btn = "kvx_btn";
    static constexpr const char* loginpf_btn = "loginpf_btn";
    static constexpr const char* gameBtn_click = "gameBtn_click";
    static constexpr const char* changeAccount_btn = "changeAccount_btn";
};

}  // namespace me::view::panel::login
