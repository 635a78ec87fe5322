#pragma once
// The applications screen's notification and its types; the mediator handles show, hide and back
// under the same names.

namespace me::controller::command::constant {

struct ConstCmdManaApplyGuild {
    static constexpr const char* CmdManaApplyGuild = "CmdManaApplyGuild";
    static constexpr const char* CmdManaApplyGuild_show = "CmdManaApplyGuild_show";
    static constexpr const char* CmdManaApplyGuild_hide = "CmdManaApplyGuild_hide";
    static constexpr const char* CmdManaApplyGuild_back = "CmdManaApplyGuild_back";
    static constexpr const char* CmdManaApplyGuild_approve = "CmdManaApplyGuild_approve";
    static constexpr const char* CmdManaApplyGuild_close = "CmdManaApplyGuild_close";
};

}  // namespace me::controller::command::constant
