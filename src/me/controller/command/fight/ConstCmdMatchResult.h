/*
 * Pairs one command name with the types sent along with it.
 */
#pragma once
// The league result panel's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdMatchResult {
    static constexpr const char* MatchResultCommand = "MatchResultCommand";
    static constexpr const char* MatchResultCommand_show = "MatchResultCommand_show";
    static constexpr const char* MatchResultCommand_hide = "MatchResultCommand_hide";
    static constexpr const char* MatchResultCommand_close = "MatchResultCommand_close";
    // A value apart from close, so a handler that treats both alike has to test both, as
    // TeamPanelCommand does for close and cancel.
    static constexpr const char* MatchResultCommand_return = "MatchResultCommand_return";
};

}  // namespace me::controller::command::fight
