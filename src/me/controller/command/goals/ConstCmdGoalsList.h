/*
 * Gives senders and CmdGoalsList::execute one spelling of each text, so that a type is matched by
 * the same constant it was sent with.
 */
#pragma once
// The goals list's notification names: the command's own and its actions.

namespace me::controller::command::goals {

struct ConstCmdGoalsList {
    static constexpr const char* GoalsListCommand = "GoalsListCommand";
    // Used in two roles: as a type it selects the branch in execute, and as a name it carries the
    // note on to the mediator.
    static constexpr const char* GoalsListCommand_show = "GoalsListCommand_show";
    static constexpr const char* GoalsListCommand_hide = "GoalsListCommand_hide";
    static constexpr const char* GoalsListCommand_close = "GoalsListCommand_close";
    static constexpr const char* GoalsListCommand_getMainGoalRewards = "GoalsListCommand_getMainGoalRewards";
    static constexpr const char* GoalsListCommand_getDailyGoalRewards =
        "GoalsListCommand_getDailyGoalRewards";
    // As a type it also refreshes the HUD; as a name it only redraws the list.
    static constexpr const char* GoalsListCommand_callbackAfterGetRewards =
        "GoalsListCommand_callbackAfterGetRewards";
    static constexpr const char* GoalsListCommand_goToDailyGoal = "GoalsListCommand_goToDailyGoal";
    static constexpr const char* GoalsListCommand_goToDailyGoalFight = "GoalsListCommand_goToDailyGoalFight";
};

}  // namespace me::controller::command::goals
