#pragma once
// The paid broadcast's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdUserSendSysMessage {
    static constexpr const char* CmdUserSendSysMessage = "CmdUserSendSysMessage";
    static constexpr const char* CmdUserSendSysMessage_show = "CmdUserSendSysMessage_show";
    static constexpr const char* CmdUserSendSysMessage_hide = "CmdUserSendSysMessage_hide";
    static constexpr const char* CmdUserSendSysMessage_back = "CmdUserSendSysMessage_back";
    static constexpr const char* CmdUserSendSysMessage_note = "CmdUserSendSysMessage_note";
};

}  // namespace me::controller::command::constant
