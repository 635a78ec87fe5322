/*
 * Provides the base name and its types as compile-time strings. They begin with
 * GuildBattleBiddingCommand, so they cannot collide with the GuildBattleCommand_ types.
 */
#pragma once
// The town bidding screen's notification and its types.

namespace me::controller::command::constant {

struct ConstCmdGuildBattleBidding {
    static constexpr const char* GuildBattleBiddingCommand = "GuildBattleBiddingCommand";
    static constexpr const char* GuildBattleBiddingCommand_show = "GuildBattleBiddingCommand_show";
    static constexpr const char* GuildBattleBiddingCommand_hide = "GuildBattleBiddingCommand_hide";
    static constexpr const char* GuildBattleBiddingCommand_price = "GuildBattleBiddingCommand_price";
};

}  // namespace me::controller::command::constant
