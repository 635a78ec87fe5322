/*
 * Keeps the strings of the ladder result separate from those of the ladder screen.
 */
#pragma once
// The ladder result panel's notification and its types.

namespace me::controller::command::fight {

// The prefix is RankResultCommand, so no value here equals one in ConstCmdRankScene, even where
// the suffix is the same.
struct ConstCmdRankResult {
    static constexpr const char* RankResultCommand = "RankResultCommand";
    static constexpr const char* RankResultCommand_show = "RankResultCommand_show";
    static constexpr const char* RankResultCommand_hide = "RankResultCommand_hide";
    static constexpr const char* RankResultCommand_close = "RankResultCommand_close";
    static constexpr const char* RankResultCommand_return = "RankResultCommand_return";
};

}  // namespace me::controller::command::fight
