#pragma once
// The holy-tree main screen's notification and its types; each value is its constant's name.
// The open type is the development way in: no control raises the contest's opening.

namespace me::controller::command::shengshu {

struct ConstCmdHollyTreeMain {
    static constexpr const char* HollyTreeMainCommand = "HollyTreeMainCommand";
    static constexpr const char* HollyTreeMainCommand_show = "HollyTreeMainCommand_show";
    static constexpr const char* HollyTreeMainCommand_hide = "HollyTreeMainCommand_hide";
    static constexpr const char* HollyTreeMainCommand_close = "HollyTreeMainCommand_close";
    static constexpr const char* HollyTreeMainCommand_rule = "HollyTreeMainCommand_rule";
    static constexpr const char* HollyTreeMainCommand_selectTree = "HollyTreeMainCommand_selectTree";
    static constexpr const char* HollyTreeMainCommand_open = "HollyTreeMainCommand_open";
};

}  // namespace me::controller::command::shengshu
