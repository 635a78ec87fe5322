#pragma once
// The homeland rank panel's notification names.

namespace me::controller::command::Home {

struct ConstCmdHomeRank {
    static constexpr const char* CmdHomeRank = "CmdHomeRank";
    static constexpr const char* CmdHomeRank_show = "CmdHomeRank_show";
    static constexpr const char* CmdHomeRank_hide = "CmdHomeRank_hide";
    static constexpr const char* CmdHomeRank_close = "CmdHomeRank_close";
    static constexpr const char* CmdHomeRank_HomeRank = "CmdHomeRank_HomeRank";
    static constexpr const char* CmdHomeRank_WorshipBtn = "CmdHomeRank_WorshipBtn";
    static constexpr const char* CmdHomeRank_VisitBtn = "CmdHomeRank_VisitBtn";
    // A tab request failed: the panel puts the tab it showed before back.
    static constexpr const char* CmdHomeRank_HomeRankFailed = "CmdHomeRank_HomeRankFailed";
};

}  // namespace me::controller::command::Home
