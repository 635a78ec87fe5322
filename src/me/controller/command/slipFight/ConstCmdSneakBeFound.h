/*
 * Holds the notification name of the caught-while-stealing panel and its show, hide and close
 * types, each a distinct text to compare in full.
 */
#pragma once
// The caught-while-stealing panel's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdSneakBeFound {
    static constexpr const char* SneakBeFoundCommand = "SneakBeFoundCommand";
    static constexpr const char* SneakBeFoundCommand_show = "SneakBeFoundCommand_show";
    static constexpr const char* SneakBeFoundCommand_hide = "SneakBeFoundCommand_hide";
    static constexpr const char* SneakBeFoundCommand_close = "SneakBeFoundCommand_close";
};

}  // namespace me::controller::command::slipFight
