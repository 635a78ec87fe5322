#pragma once
// The guild rename's notification and its types; the mediator handles show, hide and the taken
// name under the same names.

namespace me::controller::command::constant {

struct ConstCmdEditGuildName {
    static constexpr const char* CmdEditGuildName = "CmdEditGuildName";
    static constexpr const char* CmdEditGuildName_show = "CmdEditGuildName_show";
    static constexpr const char* CmdEditGuildName_hide = "CmdEditGuildName_hide";
    static constexpr const char* CmdEditGuildName_edit = "CmdEditGuildName_edit";
    static constexpr const char* CmdEditGuildName_back_nameexist = "CmdEditGuildName_back_nameexist";
};

}  // namespace me::controller::command::constant
