/*
 * Opens the rules screen on the page named in the show notification and hides it on request. The
 * close click goes the other way, through the event table the constructor hands to the base class.
 */
#include "me/view/mediator/auction/MdiAuctionRule.h"

#include "me/controller/command/auction/ConstCmdAuctionRule.h"
#include "me/events/auction/EventAuctionRule.h"

namespace me::view::mediator::auction {

using C = me::controller::command::auction::ConstCmdAuctionRule;
using E = me::events::auction::EventAuctionRule;
using me::view::panel::auction::UIPanelAuctionRule;

MdiAuctionRule::MdiAuctionRule(std::shared_ptr<UIPanelAuctionRule> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::AuctionRuleCommand,
                         {{E::close_click, C::AuctionRuleCommand_close}}) {}

std::vector<std::string> MdiAuctionRule::listNotificationInterests() const {
    return {C::AuctionRuleCommand_show, C::AuctionRuleCommand_hide, C::AuctionRuleCommand_close};
}

void MdiAuctionRule::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::AuctionRuleCommand_show) {
        const auto& body = note.getBody();
        // Tested left to right, so the index is read only from a non-empty array whose first
        // element is text. A body of ["bid"] gives the page "bid"; [5], [] or a body that is no
        // array takes the fallback.
        const std::string page =
            body.isArray() && body.size() > 0 && body[0].isString() ? body[0].asString() : "";
        // The filler holds its own copy of page, so it does not depend on the note outliving this
        // call.
        showFilled([page](UIPanelAuctionRule& p) { p.initPanel(page); });
    } else if (note.getName() == C::AuctionRuleCommand_hide) {
        hidePanel();
    }
}

}  // namespace me::view::mediator::auction
