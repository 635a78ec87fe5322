/*
 * Names both directions of the hall's traffic as compile-time strings: requests, and the answers
 * to some of them. Three content requests have an answer with back_ placed before the same ending,
 * such as memberContent and back_memberContent. The strings carry no data themselves and set no
 * order of calls.
 */
#pragma once
// The guild hall's notification and its types; the mediator handles the show, hide, back and
// reply types under the same names.

namespace me::controller::command::constant {

struct ConstCmdHallGuild {
    static constexpr const char* CmdHallGuild = "CmdHallGuild";
    static constexpr const char* CmdHallGuild_show = "CmdHallGuild_show";
    static constexpr const char* CmdHallGuild_hide = "CmdHallGuild_hide";
    // This text is also the start of the CmdHallGuild_back_ answers, so only a comparison of the
    // whole string singles it out.
    static constexpr const char* CmdHallGuild_back = "CmdHallGuild_back";
    static constexpr const char* CmdHallGuild_memberContent = "CmdHallGuild_memberContent";
    static constexpr const char* CmdHallGuild_logContent = "CmdHallGuild_logContent";
    static constexpr const char* CmdHallGuild_applyState = "CmdHallGuild_applyState";
    static constexpr const char* CmdHallGuild_back_memberContent = "CmdHallGuild_back_memberContent";
    static constexpr const char* CmdHallGuild_back_logContent = "CmdHallGuild_back_logContent";
    static constexpr const char* CmdHallGuild_back_applyState = "CmdHallGuild_back_applyState";
    static constexpr const char* CmdHallGuild_back_edit = "CmdHallGuild_back_edit";
    // Here back comes last, after the request's name, unlike the back_ answers above; code that
    // looks for the CmdHallGuild_back prefix misses it.
    static constexpr const char* CmdHallGuild_setQuickJoinGuild_back = "CmdHallGuild_setQuickJoinGuild_back";
    static constexpr const char* CmdHallGuild_ManaApply = "CmdHallGuild_ManaApply";
    static constexpr const char* CmdHallGuild_reassign = "CmdHallGuild_reassign";
    static constexpr const char* CmdHallGuild_setViceChairMan = "CmdHallGuild_setViceChairMan";
    static constexpr const char* CmdHallGuild_fire = "CmdHallGuild_fire";
    static constexpr const char* CmdHallGuild_dismiss = "CmdHallGuild_dismiss";
    static constexpr const char* CmdHallGuild_quit = "CmdHallGuild_quit";
    static constexpr const char* CmdHallGuild_edit = "CmdHallGuild_edit";
    static constexpr const char* CmdHallGuild_setQuickJoinGuild = "CmdHallGuild_setQuickJoinGuild";
    // Longer than CmdHallGuild_edit but starting with it, and a separate type; neither may be
    // tested by prefix alone.
    static constexpr const char* CmdHallGuild_editGuildName = "CmdHallGuild_editGuildName";
    static constexpr const char* CmdHallGuild_rmdGuild = "CmdHallGuild_rmdGuild";
};

}  // namespace me::controller::command::constant
