#pragma once
// What the guild battle map reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildBattleScene {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* refreshPanel = "refreshPanel";
    static constexpr const char* Fight_Btn = "Fight_Btn";
};

}  // namespace me::events::guildBattle
