#pragma once
// What the stamina shop reports to its mediator.

namespace me::events::fight {

struct EventStrengthShop {
    static constexpr const char* buy_btn = "buy_btn";
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::fight
