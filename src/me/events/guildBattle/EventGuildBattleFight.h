#pragma once
// What the town duel list reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildBattleFight {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* refresh_btn = "refresh_btn";
    static constexpr const char* look_btn = "look_btn";
};

}  // namespace me::events::guildBattle
