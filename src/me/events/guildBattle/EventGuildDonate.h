#pragma once
// The callback names of the donation panel.

namespace me::events::guildBattle {

struct EventGuildDonate {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* donate_Btn = "donate_Btn";
    static constexpr const char* requestGuildInfo = "requestGuildInfo";
    static constexpr const char* store_btn = "store_btn";
    static constexpr const char* useItem_btn = "useItem_btn";
};

}  // namespace me::events::guildBattle
