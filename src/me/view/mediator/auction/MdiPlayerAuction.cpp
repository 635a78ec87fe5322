/*
 * Drives the player auction screen: show and hide act at once, while the replies for the item
 * list, the bid records and the player's own items are passed on only to a shown panel with a
 * non-empty array body. The same command types are used for a request going out through the
 * constructor's table and for its reply coming back as a notification name.
 */
#include "me/view/mediator/auction/MdiPlayerAuction.h"

#include "me/controller/command/auction/ConstCmdPlayerAuction.h"
#include "me/events/auction/EventPlayerAuction.h"

namespace me::view::mediator::auction {

using C = me::controller::command::auction::ConstCmdPlayerAuction;
using E = me::events::auction::EventPlayerAuction;
using me::view::panel::auction::UIPanelPlayerAuction;

MdiPlayerAuction::MdiPlayerAuction(std::shared_ptr<UIPanelPlayerAuction> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::PlayerAuctionCommand,
                         {{E::close_btn, C::PlayerAuctionCommand_close},
                          {E::pay_btn, C::PlayerAuctionCommand_pay},
                          {E::rule_btn, C::PlayerAuctionCommand_rule},
                          {E::settingItem_btn, C::PlayerAuctionCommand_setting},
                          {E::bidRecord_btn, C::PlayerAuctionCommand_bidRecord},
                          {E::selfAuctionItem_btn, C::PlayerAuctionCommand_selfAuctionItem},
                          {E::requestMain, C::PlayerAuctionCommand_requestMainInfo},
                          {E::bidding_btn, C::PlayerAuctionCommand_bid}}) {}

// A reply needs its name both here and in a branch of handleNotification; pay, rule, setting and
// bid have no reply branch and are left out.
std::vector<std::string> MdiPlayerAuction::listNotificationInterests() const {
    return {C::PlayerAuctionCommand_show,      C::PlayerAuctionCommand_hide,
            C::PlayerAuctionCommand_close,     C::PlayerAuctionCommand_requestMainInfo,
            C::PlayerAuctionCommand_bidRecord, C::PlayerAuctionCommand_selfAuctionItem};
}

void MdiPlayerAuction::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    const std::string& name = note.getName();
    // Show and hide are settled before the shown check further down. Below it, a show would be
    // dropped, because the panel is still hidden when it arrives.
    if (name == C::PlayerAuctionCommand_show) {
        showFilled([](UIPanelPlayerAuction& p) { p.initPanel(); });
        return;
    }
    if (name == C::PlayerAuctionCommand_hide) {
        hidePanel();
        return;
    }
    // A reply after the screen closed is dropped.
    if (!panel_->isShown()) return;
    const auto& body = note.getBody();
    // Shared by the three replies, each of which reads body[0]; an empty array stops here.
    if (!body.isArray() || body.size() < 1) return;
    // The flag is optional and counts as true when absent: [items] gives true, [items, false]
    // gives false. The size test comes first, so body[1] is never read from a one-element body.
    if (name == C::PlayerAuctionCommand_requestMainInfo)
        panel_->requestPlayerAuctionItemsCallback(body[0], body.size() < 2 || body[1].toBoolean());
    else if (name == C::PlayerAuctionCommand_bidRecord)
        panel_->initPlayerBiddingRecordInfo(body[0]);
    else if (name == C::PlayerAuctionCommand_selfAuctionItem)
        panel_->initSelfAuctionItem(body[0]);
}

}  // namespace me::view::mediator::auction
