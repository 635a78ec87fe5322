/*
 * Holds the notification name of the raid fight result and its types, where close and return are
 * separate values so a receiver can treat them differently.
 */
#pragma once
// The raid fight result's notification and its types.

namespace me::controller::command::slipFight {

struct ConstCmdSneakFightResult {
    static constexpr const char* SneakFightResultCommand = "SneakFightResultCommand";
    static constexpr const char* SneakFightResultCommand_show = "SneakFightResultCommand_show";
    static constexpr const char* SneakFightResultCommand_hide = "SneakFightResultCommand_hide";
    static constexpr const char* SneakFightResultCommand_close = "SneakFightResultCommand_close";
    static constexpr const char* SneakFightResultCommand_return = "SneakFightResultCommand_return";
};

}  // namespace me::controller::command::slipFight
