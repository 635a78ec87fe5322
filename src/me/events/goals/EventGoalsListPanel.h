/*
 * Names the goals list's callbacks, keeping main and daily rewards apart.
 */
#pragma once
// The goals list's callback names.

namespace me::events::goals {

struct EventGoalsListPanel {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* getMainReward = "getMainReward";
    static constexpr const char* getDailyReward = "getDailyReward";
    static constexpr const char* goToDailyGoal = "goToDailyGoal";
    // Begins with the whole text of goToDailyGoal, so compare complete strings, not prefixes.
    static constexpr const char* goToDailyGoalFight = "goToDailyGoalFight";
};

}  // namespace me::events::goals
