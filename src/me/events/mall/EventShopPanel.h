#pragma once
// The callback names of the shop mall.

namespace me::events::mall {

struct EventShopPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* card_click = "card_click";
    static constexpr const char* buy_btn = "buy_btn";
    static constexpr const char* pay_btn = "pay_btn";
    static constexpr const char* buy_shandow = "buy_shandow";
    static constexpr const char* cardZhichong_click = "cardZhichong_click";
    // The buy dialogs' report.
    static constexpr const char* buy_click = "buy_click";
};

}  // namespace me::events::mall
