/*
 * Keeps the choice screen's strings in one place, so that senders and receivers use the same text:
 * AuctionSelectCommand is the notification's name and the rest are types.
 */
#pragma once
// The auction choice screen's notification and its types.

namespace me::controller::command::auction {

struct ConstCmdAuctionSelect {
    static constexpr const char* AuctionSelectCommand = "AuctionSelectCommand";
    static constexpr const char* AuctionSelectCommand_show = "AuctionSelectCommand_show";
    static constexpr const char* AuctionSelectCommand_hide = "AuctionSelectCommand_hide";
    static constexpr const char* AuctionSelectCommand_close = "AuctionSelectCommand_close";
    // Subject to the calendar, unlike the player auction below.
    static constexpr const char* AuctionSelectCommand_official = "AuctionSelectCommand_official";
    static constexpr const char* AuctionSelectCommand_player = "AuctionSelectCommand_player";
};

}  // namespace me::controller::command::auction
