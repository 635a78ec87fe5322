#pragma once
// The callback names of the guild lottery.

namespace me::events::guildBattle {

struct EventGuildLotter {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* refreshLotteritems = "refreshLotteritems";
};

}  // namespace me::events::guildBattle
