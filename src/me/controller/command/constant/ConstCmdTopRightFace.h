/*
 * Only compile-time strings, with no state: UserFaceTopRightCommand names the notification and the
 * others are types. A sender and a receiver meet by equal text, so take the values from here and
 * don't retype them.
 */
#pragma once
// The resource face's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdTopRightFace {
    static constexpr const char* UserFaceTopRightCommand = "UserFaceTopRightCommand";
    static constexpr const char* UserFaceTopRightCommand_show = "UserFaceTopRightCommand_show";
    static constexpr const char* UserFaceTopRightCommand_hide = "UserFaceTopRightCommand_hide";
    static constexpr const char* UserFaceTopRightCommand_set = "UserFaceTopRightCommand_set";
    static constexpr const char* UserFaceTopRightCommand_pay = "UserFaceTopRightCommand_pay";
    static constexpr const char* UserFaceTopRightCommand_shop = "UserFaceTopRightCommand_shop";
    static constexpr const char* UserFaceTopRightCommand_player_back = "UserFaceTopRightCommand_player_back";
    // Unlike the rest, this one starts with UserHeadInfoCommand, so a test on the common prefix
    // would miss it.
    static constexpr const char* UserHeadInfoCommand_stealCountChanged_back =
        "UserHeadInfoCommand_stealCountChanged_back";
};

}  // namespace me::controller::command::constant
