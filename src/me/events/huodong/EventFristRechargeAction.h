#pragma once
// The first-recharge gift window's callback names.

namespace me::events::huodong {

struct EventFristRechargeAction {
    static constexpr const char* close = "close";
    static constexpr const char* pay = "pay";
    static constexpr const char* getReward = "getReward";
};

}  // namespace me::events::huodong
