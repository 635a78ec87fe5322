/*
 * Collects the window's base name and one suffixed type for each request as compile-time strings.
 * Nothing here dispatches: a type takes effect only where other code compares against it. Constant
 * and text are written separately, so renaming one leaves the other unchanged.
 */
#pragma once
// The settings window's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdGameSetting {
    static constexpr const char* GameSettingCommand = "GameSettingCommand";
    static constexpr const char* GameSettingCommand_show = "GameSettingCommand_show";
    static constexpr const char* GameSettingCommand_hide = "GameSettingCommand_hide";
    static constexpr const char* GameSettingCommand_close = "GameSettingCommand_close";
    static constexpr const char* GameSettingCommand_exitgame = "GameSettingCommand_exitgame";
    static constexpr const char* GameSettingCommand_music = "GameSettingCommand_music";
    static constexpr const char* GameSettingCommand_sound = "GameSettingCommand_sound";
    static constexpr const char* GameSettingCommand_mapEffect = "GameSettingCommand_mapEffect";
    static constexpr const char* GameSettingCommand_setHabitPetChanged =
        "GameSettingCommand_setHabitPetChanged";
    static constexpr const char* GameSettingCommand_addExp = "GameSettingCommand_addExp";
    static constexpr const char* GameSettingCommand_changeUserName = "GameSettingCommand_changeUserName";
    // This text is the start of GameSettingCommand_changeHeadIconEnd, so a handler has to compare
    // whole strings.
    static constexpr const char* GameSettingCommand_changeHeadIcon = "GameSettingCommand_changeHeadIcon";
    // Also the development way to the welcome video, whose button this build hides.
    static constexpr const char* GameSettingCommand_playVideo = "GameSettingCommand_playVideo";
    // A type of its own beside GameSettingCommand_changeHeadIcon; a branch that tests by prefix
    // must look for this longer one first.
    static constexpr const char* GameSettingCommand_changeHeadIconEnd =
        "GameSettingCommand_changeHeadIconEnd";
};

}  // namespace me::controller::command::constant
