#pragma once
// The action name of the daily recharge rebate page.

namespace me::events::active {

struct EventDailyCumuRechargeGift {
    static constexpr const char* getGift = "getGift";
};

}  // namespace me::events::active
