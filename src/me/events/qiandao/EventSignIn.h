#pragma once
// The callback names of the monthly sign-in panel.

namespace me::events::qiandao {

struct EventSignIn {
    static constexpr const char* qiandao_btn = "qiandao_btn";
    static constexpr const char* buqian_btn = "buqian_btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* lackCash = "lackCash";
};

}  // namespace me::events::qiandao
