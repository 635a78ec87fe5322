/*
 * Gives the auction commands shared strings for opening the rules: the first names the
 * notification, the others go in its type argument.
 */
#pragma once
// The auction rules' notification and its types.

namespace me::controller::command::auction {

struct ConstCmdAuctionRule {
    static constexpr const char* AuctionRuleCommand = "AuctionRuleCommand";
    static constexpr const char* AuctionRuleCommand_show = "AuctionRuleCommand_show";
    static constexpr const char* AuctionRuleCommand_hide = "AuctionRuleCommand_hide";
    static constexpr const char* AuctionRuleCommand_close = "AuctionRuleCommand_close";
};

}  // namespace me::controller::command::auction
