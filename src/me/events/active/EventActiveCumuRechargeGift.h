#pragma once
// The action name of the cumulative recharge rebate page.

namespace me::events::active {

struct EventActiveCumuRechargeGift {
    static constexpr const char* getGift = "getGift";
};

}  // namespace me::events::active
