/*
 * Holds the spellings that CmdGameAchievement compares types against and also sends as names.
 */
#pragma once
// The achievement list's notification names: the command's own and its actions.

namespace me::controller::command::active {

struct ConstCmdGameAchievement {
    static constexpr const char* GameAchievementCommand = "GameAchievementCommand";
    // Arrives as the type of a GameAchievementCommand notification and leaves as the name of the
    // one re-sent to the mediator; hide works the same way.
    static constexpr const char* GameAchievementCommand_show = "GameAchievementCommand_show";
    static constexpr const char* GameAchievementCommand_hide = "GameAchievementCommand_hide";
    static constexpr const char* GameAchievementCommand_close = "GameAchievementCommand_close";
    static constexpr const char* GameAchievementCommand_reward_btn = "GameAchievementCommand_reward_btn";
    // A type after an accepted claim, but directly the name after a refused one.
    static constexpr const char* GameAchievementCommand_callBackFunction =
        "GameAchievementCommand_callBackFunction";
};

}  // namespace me::controller::command::active
