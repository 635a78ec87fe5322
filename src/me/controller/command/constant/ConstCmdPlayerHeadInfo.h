/*
 * Names the messages to and from the head info face, covering its display, changes to the player's
 * data and its shortcut buttons.
 */
#pragma once
// The head info face's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdPlayerHeadInfo {
    // The strings start with UserHeadInfoCommand, unlike the struct's name, so a search through
    // message text needs that prefix.
    static constexpr const char* UserHeadInfoCommand = "UserHeadInfoCommand";
    static constexpr const char* UserHeadInfoCommand_show = "UserHeadInfoCommand_show";
    static constexpr const char* UserHeadInfoCommand_hide = "UserHeadInfoCommand_hide";
    static constexpr const char* UserHeadInfoCommand_player_back = "UserHeadInfoCommand_player_back";
    static constexpr const char* UserHeadInfoCommand_fightPower_changed =
        "UserHeadInfoCommand_fightPower_changed";
    static constexpr const char* UserHeadInfoCommand_HeadChangeEnd = "UserHeadInfoCommand_HeadChangeEnd";
    static constexpr const char* UserHeadInfoCommand_GameSetting = "UserHeadInfoCommand_GameSetting";
    static constexpr const char* UserHeadInfoCommand_sendSystemMsg = "UserHeadInfoCommand_sendSystemMsg";
    // The types from here down differ in how they capitalise, as in quickChargeFarmBtn and
    // quickzhongzhiBtn, so take them from the constants and do not retype them.
    static constexpr const char* UserHeadInfoCommand_autoCollectGold = "UserHeadInfoCommand_autoCollectGold";
    static constexpr const char* UserHeadInfoCommand_quickChargeFarmBtn =
        "UserHeadInfoCommand_quickChargeFarmBtn";
    static constexpr const char* UserHeadInfoCommand_quickzhongzhiBtn =
        "UserHeadInfoCommand_quickzhongzhiBtn";
    // Begins with the full text of UserHeadInfoCommand_show, so a prefix test for show would also
    // catch this one.
    static constexpr const char* UserHeadInfoCommand_showAmbrel = "UserHeadInfoCommand_showAmbrel";
};

}  // namespace me::controller::command::constant
