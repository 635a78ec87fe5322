#pragma once
// The rename window's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdChangeUserName {
    static constexpr const char* CmdChangeUserName = "CmdChangeUserName";
    static constexpr const char* CmdChangeUserName_show = "CmdChangeUserName_show";
    static constexpr const char* CmdChangeUserName_hide = "CmdChangeUserName_hide";
    static constexpr const char* CmdChangeUserName_ok = "CmdChangeUserName_ok";
    static constexpr const char* CmdChangeUserName_cancel = "CmdChangeUserName_cancel";
    static constexpr const char* CmdChangeUserName_successName = "CmdChangeUserName_successName";
    static constexpr const char* CmdChangeUserName_errorName = "CmdChangeUserName_errorName";
};

}  // namespace me::controller::command::constant
