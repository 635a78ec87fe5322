#pragma once
// What the town bidding screen reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildBattleBidding {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* price_Btn = "price_Btn";
};

}  // namespace me::events::guildBattle
