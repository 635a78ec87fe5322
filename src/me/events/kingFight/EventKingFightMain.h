/*
 * Names the screen's reports as static strings that a receiver can match by text. The match is
 * case-sensitive.
 */
#pragma once
// What the main screen reports to its mediator.

namespace me::events::kingFight {

struct EventKingFightMain {
    // EventSuperKingMain holds this same text, as it does for rule_btn, kingList_btn and
    // requestMain_btn, so the text alone does not tell which screen reported.
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* requestMain_btn = "requestMain_btn";
    static constexpr const char* kingList_btn = "kingList_btn";
    static constexpr const char* curKingFight_signBtn = "curKingFight_signBtn";
    static constexpr const char* curKingFight_FightResultBtn = "curKingFight_FightResultBtn";
    static constexpr const char* rule_btn = "rule_btn";
    static constexpr const char* superKingFight_fightResultBtn = "superKingFight_fightResultBtn";
    static constexpr const char* superKingFight_getRewards_btn = "superKingFight_getRewards_btn";
    static constexpr const char* KingFight_queryOtheResultBtn = "KingFight_queryOtheResultBtn";
};

}  // namespace me::events::kingFight
