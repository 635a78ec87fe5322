#pragma once
// What the sneak raid hub reports to its mediator.

namespace me::events::slipFight {

struct EventInteractFightType {
    static constexpr const char* slip_btn = "slip_btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* rule_btn = "rule_btn";
    static constexpr const char* configGuardArmy = "configGuardArmy";
    static constexpr const char* guild_btn = "guild_btn";
    static constexpr const char* rmdGuild = "rmdGuild";
};

}  // namespace me::events::slipFight
