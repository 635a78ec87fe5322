#pragma once
// The limit shop window's callback names.

namespace me::events::giftshop {

struct EventLimitShop {
    static constexpr const char* Close_btn = "Close_btn";
    static constexpr const char* cardZhichong_click = "cardZhichong_click";
};

}  // namespace me::events::giftshop
