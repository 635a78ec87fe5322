/*
 * Names the activity centre's callbacks as fixed strings, each value identical to its identifier.
 */
#pragma once
// The activity centre window's callback names.

namespace me::events::active {

struct EventPanelGameActive {
    static constexpr const char* close = "close";
    static constexpr const char* tongtong = "tongtong";
    static constexpr const char* choujiang = "choujiang";
    static constexpr const char* zhuanpan = "zhuanpan";
    static constexpr const char* egg = "egg";
    static constexpr const char* duanwuLotter = "duanwuLotter";
    static constexpr const char* BuyActiveGiftItem = "BuyActiveGiftItem";
    static constexpr const char* cdk_btn = "cdk_btn";
    // This and getDailyRecharge_Gift have distinct texts, whereas EventActiveCumuRechargeGift and
    // EventDailyCumuRechargeGift both use "getGift"; the names are therefore not interchangeable
    // between this window and those pages.
    static constexpr const char* getRechargeGift = "getRechargeGift";
    static constexpr const char* getDailyRecharge_Gift = "getDailyRecharge_Gift";
    static constexpr const char* getExchangeFYS = "getExchangeFYS";
};

}  // namespace me::events::active
