/*
 * Opens or hides the rules panel by the notification's type; a close is sent again as a hide, so
 * both end in the same hidePanel call, and an unknown type is ignored without a log line.
 */
#include "me/controller/command/auction/CmdAuctionRule.h"

#include "me/controller/command/auction/ConstCmdAuctionRule.h"

namespace me::controller::command::auction {

using C = ConstCmdAuctionRule;

void CmdAuctionRule::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::AuctionRuleCommand_show)
        showPanel(C::AuctionRuleCommand_show, note.getBody());
    else if (type == C::AuctionRuleCommand_hide)
        hidePanel(C::AuctionRuleCommand_hide, note.getBody());
    else if (type == C::AuctionRuleCommand_close)
        sendNotification(C::AuctionRuleCommand, platform::data::Value::array(), C::AuctionRuleCommand_hide);
}

}  // namespace me::controller::command::auction
