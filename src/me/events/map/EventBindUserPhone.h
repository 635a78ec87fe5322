#pragma once
// The callback names of the phone-binding window.

namespace me::events::map {

struct EventBindUserPhone {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* sendCode_btn = "sendCode_btn";
    static constexpr const char* bindPhone_btn = "bindPhone_btn";
    static constexpr const char* removeBind_btn = "removeBind_btn";
};

}  // namespace me::events::map
