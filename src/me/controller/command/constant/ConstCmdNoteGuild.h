#pragma once
// The message board's notification and its types; the mediator handles show, hide and back under
// the same names.

namespace me::controller::command::constant {

struct ConstCmdNoteGuild {
    static constexpr const char* CmdNoteGuild = "CmdNoteGuild";
    static constexpr const char* CmdNoteGuild_show = "CmdNoteGuild_show";
    static constexpr const char* CmdNoteGuild_hide = "CmdNoteGuild_hide";
    static constexpr const char* CmdNoteGuild_note = "CmdNoteGuild_note";
    static constexpr const char* CmdNoteGuild_back = "CmdNoteGuild_back";
};

}  // namespace me::controller::command::constant
