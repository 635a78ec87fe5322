/*
 * Holds the strings shared by CmdHollyTreeOperate and its senders: the first names the
 * notification, the others are compared with its type.
 */
#pragma once
// The holy-tree detail's notification and its types; each value is its constant's name.

namespace me::controller::command::shengshu {

struct ConstCmdHollyTreeOperate {
    static constexpr const char* HollyTreeOperateCommand = "HollyTreeOperateCommand";
    static constexpr const char* HollyTreeOperateCommand_show = "HollyTreeOperateCommand_show";
    static constexpr const char* HollyTreeOperateCommand_hide = "HollyTreeOperateCommand_hide";
    static constexpr const char* HollyTreeOperateCommand_setfightdragon =
        "HollyTreeOperateCommand_setfightdragon";
    static constexpr const char* HollyTreeOperateCommand_fight = "HollyTreeOperateCommand_fight";
    static constexpr const char* HollyTreeOperateCommand_refresh = "HollyTreeOperateCommand_refresh";
    // Serves as a type and as a name: the command passes the reload's answer on under this string.
    static constexpr const char* HollyTreeOperateCommand_refresh_CallBack =
        "HollyTreeOperateCommand_refresh_CallBack";
};

}  // namespace me::controller::command::shengshu
