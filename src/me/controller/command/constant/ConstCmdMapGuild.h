#pragma once
// The guild hub's notification and its types; the mediator handles show, hide and
// updateUser_info under the same names.

namespace me::controller::command::constant {

struct ConstCmdMapGuild {
    static constexpr const char* CmdMapGuild = "CmdMapGuild";
    static constexpr const char* CmdMapGuild_show = "CmdMapGuild_show";
    static constexpr const char* CmdMapGuild_hide = "CmdMapGuild_hide";
    static constexpr const char* CmdMapGuild_activity = "CmdMapGuild_activity";
    static constexpr const char* CmdMapGuild_donate = "CmdMapGuild_donate";
    static constexpr const char* CmdMapGuild_fight = "CmdMapGuild_fight";
    static constexpr const char* CmdMapGuild_hall = "CmdMapGuild_hall";
    static constexpr const char* CmdMapGuild_note = "CmdMapGuild_note";
    static constexpr const char* CmdMapGuild_updateUser_info = "CmdMapGuild_updateUser_info";
};

}  // namespace me::controller::command::constant
