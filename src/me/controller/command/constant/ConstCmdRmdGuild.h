#pragma once
// The recommended guilds' notification and its types; the mediator handles show, hide, apply_back
// and back_return under the same names.

namespace me::controller::command::constant {

struct ConstCmdRmdGuild {
    static constexpr const char* CmdRmdGuild = "CmdRmdGuild";
    static constexpr const char* CmdRmdGuild_show = "CmdRmdGuild_show";
    static constexpr const char* CmdRmdGuild_hide = "CmdRmdGuild_hide";
    static constexpr const char* CmdRmdGuild_apply = "CmdRmdGuild_apply";
    static constexpr const char* CmdRmdGuild_quickJoinGuild = "CmdRmdGuild_quickJoinGuild";
    static constexpr const char* CmdRmdGuild_guildList = "CmdRmdGuild_guildList";
    static constexpr const char* CmdRmdGuild_guildRmd = "CmdRmdGuild_guildRmd";
    static constexpr const char* CmdRmdGuild_foundGuild = "CmdRmdGuild_foundGuild";
    static constexpr const char* CmdRmdGuild_apply_back = "CmdRmdGuild_apply_back";
    static constexpr const char* CmdRmdGuild_back_return = "CmdRmdGuild_back_return";
};

}  // namespace me::controller::command::constant
