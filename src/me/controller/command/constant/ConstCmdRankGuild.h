#pragma once
// The guild ranking's notification and its types; the mediator handles show and hide under the
// same names.

namespace me::controller::command::constant {

struct ConstCmdRankGuild {
    static constexpr const char* CmdRankGuild = "CmdRankGuild";
    static constexpr const char* CmdRankGuild_show = "CmdRankGuild_show";
    static constexpr const char* CmdRankGuild_hide = "CmdRankGuild_hide";
};

}  // namespace me::controller::command::constant
