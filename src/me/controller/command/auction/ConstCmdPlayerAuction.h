/*
 * Supplies the name of the player auction's notification and the types that
 * CmdPlayerAuction::execute tells apart.
 */
#pragma once
// The player auction's notification and its types.

namespace me::controller::command::auction {

struct ConstCmdPlayerAuction {
    static constexpr const char* PlayerAuctionCommand = "PlayerAuctionCommand";
    static constexpr const char* PlayerAuctionCommand_show = "PlayerAuctionCommand_show";
    // As a type this asks for the main list; as a notification name it carries the answer back
    // with the caller's flag beside it.
    static constexpr const char* PlayerAuctionCommand_requestMainInfo =
        "PlayerAuctionCommand_requestMainInfo";
    static constexpr const char* PlayerAuctionCommand_hide = "PlayerAuctionCommand_hide";
    static constexpr const char* PlayerAuctionCommand_close = "PlayerAuctionCommand_close";
    static constexpr const char* PlayerAuctionCommand_bid = "PlayerAuctionCommand_bid";
    static constexpr const char* PlayerAuctionCommand_rule = "PlayerAuctionCommand_rule";
    static constexpr const char* PlayerAuctionCommand_pay = "PlayerAuctionCommand_pay";
    // Closes the player auction and opens the sell screen.
    static constexpr const char* PlayerAuctionCommand_setting = "PlayerAuctionCommand_setting";
    // Like the main list, this and the next one also name the notification that brings their
    // reply.
    static constexpr const char* PlayerAuctionCommand_bidRecord = "PlayerAuctionCommand_bidRecord";
    static constexpr const char* PlayerAuctionCommand_selfAuctionItem =
        "PlayerAuctionCommand_selfAuctionItem";
};

}  // namespace me::controller::command::auction
