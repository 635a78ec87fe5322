/*
 * Names the battle entry screen's reports; close_btn, refreshPanel and Fight_Btn have the same
 * texts in EventGuildBattleScene.
 */
#pragma once
// What the guild battle entry screen reports to its mediator.

namespace me::events::guildBattle {

struct EventGuildBattle {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* enterGuildBattleScene_Btn = "enterGuildBattleScene_Btn";
    static constexpr const char* getRewards_Btn = "getRewards_Btn";
    static constexpr const char* refreshPanel = "refreshPanel";
    // Like close_btn, this ends in a small "btn", while the other button names here end in "Btn";
    // string comparison is case-sensitive.
    static constexpr const char* open_btn = "open_btn";
    static constexpr const char* confight_Btn = "confight_Btn";
    static constexpr const char* guildLastFightRecord = "guildLastFightRecord";
    static constexpr const char* Fight_Btn = "Fight_Btn";
    static constexpr const char* Bidding_Btn = "Bidding_Btn";
    static constexpr const char* rule_Btn = "rule_Btn";
};

}  // namespace me::events::guildBattle
