#pragma once
// The player level-up popup's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct LvlupCommandConst {
    static constexpr const char* LvlupCommand = "LvlupCommand";
    static constexpr const char* LvlupCommand_show = "LvlupCommand_show";
    static constexpr const char* LvlupCommand_hide = "LvlupCommand_hide";
    static constexpr const char* LvlupCommand_close = "LvlupCommand_close";
    static constexpr const char* LvlupCommand_share = "LvlupCommand_share";
};

}  // namespace me::controller::command::constant
