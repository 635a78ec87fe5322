#pragma once
// The building-opening popup's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdLvlUpOpenBuild {
    static constexpr const char* LvlupOpenBuildCommand = "LvlupOpenBuildCommand";
    static constexpr const char* LvlupOpenBuildCommand_show = "LvlupOpenBuildCommand_show";
    static constexpr const char* LvlupOpenBuildCommand_hide = "LvlupOpenBuildCommand_hide";
    static constexpr const char* LvlupOpenBuildCommand_close = "LvlupOpenBuildCommand_close";
    static constexpr const char* LvlupOpenBuildCommand_share = "LvlupOpenBuildCommand_share";
};

}  // namespace me::controller::command::constant
