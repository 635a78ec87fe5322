#pragma once
// The head-icon window's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdChangeHeadIcon {
    static constexpr const char* CmdChangeHeadIcon = "CmdChangeHeadIcon";
    static constexpr const char* CmdChangeHeadIcon_show = "CmdChangeHeadIcon_show";
    static constexpr const char* CmdChangeHeadIcon_hide = "CmdChangeHeadIcon_hide";
    static constexpr const char* CmdChangeHeadIcon_ok = "CmdChangeHeadIcon_ok";
};

}  // namespace me::controller::command::constant
