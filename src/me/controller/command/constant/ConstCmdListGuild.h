/*
 * Names the list's requests and the answers to some of them as compile-time strings. Search and
 * return have answers with back_ before the request's ending, as in CmdListGuild_search and
 * CmdListGuild_back_search.
 */
#pragma once
// The guild list's notification and its types; the mediator handles show, hide, back_search,
// back_return, apply_back and back_searchInput_init under the same names.

namespace me::controller::command::constant {

struct ConstCmdListGuild {
    static constexpr const char* CmdListGuild = "CmdListGuild";
    static constexpr const char* CmdListGuild_show = "CmdListGuild_show";
    static constexpr const char* CmdListGuild_hide = "CmdListGuild_hide";
    static constexpr const char* CmdListGuild_found = "CmdListGuild_found";
    static constexpr const char* CmdListGuild_rank = "CmdListGuild_rank";
    static constexpr const char* CmdListGuild_search = "CmdListGuild_search";
    static constexpr const char* CmdListGuild_apply = "CmdListGuild_apply";
    static constexpr const char* CmdListGuild_turnPage = "CmdListGuild_turnPage";
    static constexpr const char* CmdListGuild_return = "CmdListGuild_return";
    static constexpr const char* CmdListGuild_quickJoinGuild = "CmdListGuild_quickJoinGuild";
    static constexpr const char* CmdListGuild_back_search = "CmdListGuild_back_search";
    static constexpr const char* CmdListGuild_back_return = "CmdListGuild_back_return";
    // The word order is reversed here: back follows apply, so the text extends CmdListGuild_apply
    // and a prefix test for that request would also accept this answer.
    static constexpr const char* CmdListGuild_apply_back = "CmdListGuild_apply_back";
    // Contains back_search as well, so it must be told from CmdListGuild_back_search by its full
    // text.
    static constexpr const char* CmdListGuild_back_searchInput_init = "CmdListGuild_back_searchInput_init";
};

}  // namespace me::controller::command::constant
