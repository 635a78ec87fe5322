/*
 * Gives each request of the point-gain guide one compile-time spelling, with the command's own
 * name as the prefix of its action names, so a prefix change touches every entry.
 */
#pragma once
// The homeland point-gain guide's notification names.

namespace me::controller::command::Home {

struct ConstCmdHomePointGain {
    static constexpr const char* CmdHomePointGain = "CmdHomePointGain";
    static constexpr const char* CmdHomePointGain_show = "CmdHomePointGain_show";
    static constexpr const char* CmdHomePointGain_hide = "CmdHomePointGain_hide";
    static constexpr const char* CmdHomePointGain_close = "CmdHomePointGain_close";
    static constexpr const char* CmdHomePointGain_GainBtn = "CmdHomePointGain_GainBtn";
};

}  // namespace me::controller::command::Home
