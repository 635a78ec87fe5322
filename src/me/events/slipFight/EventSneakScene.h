/*
 * Fixes the callback texts for two views in one set, so each text has to stay distinct within it.
 */
#pragma once
// What the sneak target list and its row tip report.

namespace me::events::slipFight {

struct EventSneakScene {
    static constexpr const char* refresh_btn = "refresh_btn";
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* fight_btn = "fight_btn";
    static constexpr const char* visit_btn = "visit_btn";
    static constexpr const char* sneak_btn = "sneak_btn";
    static constexpr const char* config_btn = "config_btn";
    // Kept apart from close_btn, so that closing the tip can be told from closing the list.
    static constexpr const char* closeSneakTip = "closeSneakTip";
    static constexpr const char* requestMainInfo = "requestMainInfo";
    static constexpr const char* BuySneakCount = "BuySneakCount";
};

}  // namespace me::events::slipFight
