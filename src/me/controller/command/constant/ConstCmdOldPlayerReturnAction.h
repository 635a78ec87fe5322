#pragma once
// The returning-player reward's command and its request types; each string equals its constant's
// name.

namespace me::controller::command::constant {

struct ConstCmdOldPlayerReturnAction {
    static constexpr const char* OldPlayerReturnActionCommand = "OldPlayerReturnActionCommand";
    static constexpr const char* OldPlayerReturnActionCommand_show = "OldPlayerReturnActionCommand_show";
    static constexpr const char* OldPlayerReturnActionCommand_hide = "OldPlayerReturnActionCommand_hide";
    static constexpr const char* OldPlayerReturnActionCommand_close = "OldPlayerReturnActionCommand_close";
    static constexpr const char* OldPlayerReturnActionCommand_getReward =
        "OldPlayerReturnActionCommand_getReward";
};

}  // namespace me::controller::command::constant
