#pragma once
// What the honour shop reports to its mediator.

namespace me::events::fight {

struct EventRankHonourShop {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* buy_btn = "buy_btn";
};

}  // namespace me::events::fight
