#pragma once
// The level notice queue's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdNotice {
    static constexpr const char* NoticeCommand = "NoticeCommand";
    static constexpr const char* NoticeCommand_show = "NoticeCommand_show";
    static constexpr const char* NoticeCommand_hide = "NoticeCommand_hide";
    static constexpr const char* NoticeCommand_close = "NoticeCommand_close";
    static constexpr const char* NoticeCommand_callBack = "NoticeCommand_callBack";
    static constexpr const char* NoticeCommand_lvUP = "NoticeCommand_lvUP";
    static constexpr const char* NoticeCommand_ExecuteCmd = "NoticeCommand_ExecuteCmd";
};

}  // namespace me::controller::command::constant
