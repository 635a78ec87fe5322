#pragma once
// The founding screen's notification and its types; the mediator handles show, hide and the taken
// name under the same names.

namespace me::controller::command::constant {

struct ConstCmdFoundGuild {
    static constexpr const char* CmdFoundGuild = "CmdFoundGuild";
    static constexpr const char* CmdFoundGuild_show = "CmdFoundGuild_show";
    static constexpr const char* CmdFoundGuild_hide = "CmdFoundGuild_hide";
    static constexpr const char* CmdFoundGuild_found = "CmdFoundGuild_found";
    static constexpr const char* CmdFoundGuild_back_nameexist = "CmdFoundGuild_back_nameexist";
};

}  // namespace me::controller::command::constant
