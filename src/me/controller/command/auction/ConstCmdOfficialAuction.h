/*
 * Supplies the strings that CmdOfficialAuction::execute compares with a notification's type, next
 * to the name they are sent under.
 */
#pragma once
// The official auction's notification and its types.

namespace me::controller::command::auction {

struct ConstCmdOfficialAuction {
    static constexpr const char* OfficialAuctionCommand = "OfficialAuctionCommand";
    static constexpr const char* OfficialAuctionCommand_show = "OfficialAuctionCommand_show";
    // Used in two roles: as a type it asks for the listings, and as a notification name it carries
    // the answer, [reply, first].
    static constexpr const char* OfficialAuctionCommand_requestMainInfo =
        "OfficialAuctionCommand_requestMainInfo";
    static constexpr const char* OfficialAuctionCommand_hide = "OfficialAuctionCommand_hide";
    // Turned into a hide by the command.
    static constexpr const char* OfficialAuctionCommand_close = "OfficialAuctionCommand_close";
    static constexpr const char* OfficialAuctionCommand_bid = "OfficialAuctionCommand_bid";
    static constexpr const char* OfficialAuctionCommand_rule = "OfficialAuctionCommand_rule";
    static constexpr const char* OfficialAuctionCommand_pay = "OfficialAuctionCommand_pay";
};

}  // namespace me::controller::command::auction
