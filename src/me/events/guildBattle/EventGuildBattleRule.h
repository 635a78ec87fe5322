#pragma once
// What the guild battle rules popup reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildBattleRule {
    static constexpr const char* close_btn = "close_btn";
};

}  // namespace me::events::guildBattle
