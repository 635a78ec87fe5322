#pragma once
// What the last battle record reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildFightHistory {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* look_btn = "look_btn";
};

}  // namespace me::events::guildBattle
