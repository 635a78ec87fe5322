#pragma once
// The game help's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdGameHelp {
    static constexpr const char* GameHelpCommand = "GameHelpCommand";
    static constexpr const char* GameHelpCommand_show = "GameHelpCommand_show";
    static constexpr const char* GameHelpCommand_close = "GameHelpCommand_close";
    static constexpr const char* GameHelpCommand_hide = "GameHelpCommand_hide";
};

}  // namespace me::controller::command::constant
