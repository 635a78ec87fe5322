/*
 * Maps constants to callback texts that can differ from the member names: Choujiang holds
 * "ChouJiang", so use the constant, not its name.
 */
#pragma once
// The turntable's callback names.

namespace me::events::huodong {

struct EventPanelZhuanPan {
    static constexpr const char* Choujiang = "ChouJiang";
    static constexpr const char* GoldBuyBtn = "GoldBugBtn";
    static constexpr const char* CashBuyBtn = "CashBugBtn";
    static constexpr const char* closeBtn = "closeBtn";
    static constexpr const char* buyItem = "buyItem";
};

}  // namespace me::events::huodong
