#pragma once
// The registration screen's callback name.

namespace me::view::panel::login {

struct EventGameRegisterNewUser {
    static constexpr const char* register_btn = "register_btn";
};

}  // namespace me::view::panel::login
