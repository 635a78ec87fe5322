/*
 * Names the guild hall's callbacks as fixed strings, each value equal to its identifier. Several
 * texts, such as close_click, recur in other guild panels, so a name identifies an action only
 * together with its panel.
 */
#pragma once
// The callback names of the guild hall panel.

namespace me::events::guild {

struct EventHallGuild {
    static constexpr const char* close_click = "close_click";
    static constexpr const char* memberContent_click = "memberContent_click";
    static constexpr const char* logContent_click = "logContent_click";
    static constexpr const char* applyState_refresh = "applyState_refresh";
    static constexpr const char* manaApply_click = "manaApply_click";
    static constexpr const char* reassign_click = "reassign_click";
    static constexpr const char* viceChairman_click = "viceChairman_click";
    static constexpr const char* fire_click = "fire_click";
    static constexpr const char* dismiss_click = "dismiss_click";
    static constexpr const char* quit_click = "quit_click";
    static constexpr const char* edit_click = "edit_click";
    // Differs from the "quickJoin_click" of EventListGuild and EventRmdGuild, so a handler written
    // for those names does not match this one.
    static constexpr const char* quickJoinGuild_click = "quickJoinGuild_click";
    static constexpr const char* editGuildName_click = "editGuildName_click";
    static constexpr const char* rmdGuild_click = "rmdGuild_click";
};

}  // namespace me::events::guild
