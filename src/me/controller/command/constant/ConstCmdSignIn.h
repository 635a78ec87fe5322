#pragma once
// The monthly sign-in's notification and its types; the mediator handles show, hide, the two
// replies and the refresh under the same names.

namespace me::controller::command::constant {

struct ConstCmdSignIn {
    static constexpr const char* CmdSignIn = "CmdSignIn";
    static constexpr const char* CmdSignIn_show = "CmdSignIn_show";
    static constexpr const char* CmdSignIn_hide = "CmdSignIn_hide";
    static constexpr const char* CmdSignIn_close = "CmdSignIn_close";
    static constexpr const char* CmdSignIn_qiandao = "CmdSignIn_qiandao";
    static constexpr const char* CmdSignIn_buqian = "CmdSignIn_buqian";
    static constexpr const char* CmdSignIn_confirmRetroactive = "CmdSignIn_confirmRetroactive";
    static constexpr const char* CmdSignIn_lackCash = "CmdSignIn_lackCash";
    static constexpr const char* CmdSignIn_refresh = "CmdSignIn_refresh";
};

}  // namespace me::controller::command::constant
