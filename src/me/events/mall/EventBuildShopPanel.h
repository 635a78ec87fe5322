#pragma once
// The callback names of the build mall.

namespace me::events::mall {

struct EventBuildShopPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* card_click = "card_click";
    static constexpr const char* buy_btn = "buy_btn";
};

}  // namespace me::events::mall
