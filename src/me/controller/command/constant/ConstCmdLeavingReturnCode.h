#pragma once
// The return-code window's command and its request types; each string equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdLeavingReturnCode {
    static constexpr const char* LeavingReturnCodeCommand = "LeavingReturnCodeCommand";
    static constexpr const char* LeavingReturnCodeCommand_show = "LeavingReturnCodeCommand_show";
    static constexpr const char* LeavingReturnCodeCommand_hide = "LeavingReturnCodeCommand_hide";
    static constexpr const char* LeavingReturnCodeCommand_close = "LeavingReturnCodeCommand_close";
    static constexpr const char* LeavingReturnCodeCommand_send = "LeavingReturnCodeCommand_send";
    static constexpr const char* LeavingReturnCodeCommand_sendCallback =
        "LeavingReturnCodeCommand_sendCallback";
};

}  // namespace me::controller::command::constant
