#pragma once
// What the sell screen reports to its mediator.

namespace me::events::auction {

struct EventPlayerAuctionSettingItem {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* pay_btn = "pay_btn";
    static constexpr const char* shop_btn = "shop_btn";
    static constexpr const char* ok_btn = "ok_btn";
};

}  // namespace me::events::auction
