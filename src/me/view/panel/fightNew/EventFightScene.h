/*
 * Gives the battle host and its callers one shared set of string keys, so that a callback is
 * registered and called under the same text.
 */
#pragma once
// The battle host's callback names, one per result route.

namespace me::view::panel::fightNew {

struct EventFightScene {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* onRaceOvered = "onRaceOvered";
    // The text is shorter than the constant's name, so use the constant and do not retype it.
    static constexpr const char* onExpansionOvered = "onExpansion";
    static constexpr const char* onRankOverd = "onRankOverd";
    static constexpr const char* onMatchOverd = "onMatchOverd";
    static constexpr const char* onSneakOvered = "onSneakOvered";
    static constexpr const char* onStealBeArrestOvered = "onStealBeArrestOvered";
    static constexpr const char* onAttackSaintTreeOverd = "onAttackSaintTreeOverd";
};

}  // namespace me::view::panel::fightNew
