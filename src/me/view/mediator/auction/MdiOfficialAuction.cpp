/*
 * Opens the official auction screen, hides it, and passes the main info reply to it. Clicks and
 * the panel's own data request leave through the event table given to the base; the answer comes
 * back as a notification and is checked before the panel sees it.
 */
#include "me/view/mediator/auction/MdiOfficialAuction.h"

#include "me/controller/command/auction/ConstCmdOfficialAuction.h"
#include "me/events/auction/EventOfficialAuction.h"

namespace me::view::mediator::auction {

using C = me::controller::command::auction::ConstCmdOfficialAuction;
using E = me::events::auction::EventOfficialAuction;
using me::view::panel::auction::UIPanelOfficialAuction;

MdiOfficialAuction::MdiOfficialAuction(std::shared_ptr<UIPanelOfficialAuction> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::OfficialAuctionCommand,
                         {{E::close_btn, C::OfficialAuctionCommand_close},
                          {E::bidding_btn, C::OfficialAuctionCommand_bid},
                          {E::requestMain, C::OfficialAuctionCommand_requestMainInfo},
                          {E::rule_btn, C::OfficialAuctionCommand_rule},
                          {E::pay_btn, C::OfficialAuctionCommand_pay}}) {}

// requestMainInfo serves twice: as the type paired with the panel's request in the constructor,
// and here as the name of the reply. Bid, rule and pay are outgoing only, so they are not listed.
std::vector<std::string> MdiOfficialAuction::listNotificationInterests() const {
    return {C::OfficialAuctionCommand_show, C::OfficialAuctionCommand_hide, C::OfficialAuctionCommand_close,
            C::OfficialAuctionCommand_requestMainInfo};
}

void MdiOfficialAuction::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    const std::string& name = note.getName();
    if (name == C::OfficialAuctionCommand_show) {
        showFilled([](UIPanelOfficialAuction& p) { p.initPanel(); });
    } else if (name == C::OfficialAuctionCommand_hide) {
        hidePanel();
    } else if (name == C::OfficialAuctionCommand_requestMainInfo) {
        // A reply after the screen closed is dropped.
        if (!panel_->isShown()) return;
        const auto& body = note.getBody();
        // Both elements are required: [items, true] reaches the panel as showAuctionItems(items,
        // true), while [items] alone is dropped and the screen keeps what it had.
        if (!body.isArray() || body.size() < 2) return;
        panel_->showAuctionItems(body[0], body[1].toBoolean());
    }
}

}  // namespace me::view::mediator::auction
