#pragma once
// The recharge panel's callback names.

namespace me::events::pay {

struct EventPayMoney {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* ok_btn = "okBtn";
};

}  // namespace me::events::pay
