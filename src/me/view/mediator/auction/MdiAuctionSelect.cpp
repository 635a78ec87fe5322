/*
 * Shows and hides the choice screen, and pairs its clicks with command types in the constructor.
 * Neither choice is acted on here: the official and player clicks appear only in that table, so
 * what follows a choice is decided by whoever handles those types.
 */
#include "me/view/mediator/auction/MdiAuctionSelect.h"

#include "me/controller/command/auction/ConstCmdAuctionSelect.h"
#include "me/events/auction/EventAuctionSelect.h"

namespace me::view::mediator::auction {

using C = me::controller::command::auction::ConstCmdAuctionSelect;
using E = me::events::auction::EventAuctionSelect;
using me::view::panel::auction::UIPanelAuctionSelect;

MdiAuctionSelect::MdiAuctionSelect(std::shared_ptr<UIPanelAuctionSelect> panel)
    : SneakPanelMediator(NAME, std::move(panel), C::AuctionSelectCommand,
                         {{E::close_click, C::AuctionSelectCommand_close},
                          {E::official_click, C::AuctionSelectCommand_official},
                          {E::player_click, C::AuctionSelectCommand_player}}) {}

std::vector<std::string> MdiAuctionSelect::listNotificationInterests() const {
    return {C::AuctionSelectCommand_show, C::AuctionSelectCommand_hide, C::AuctionSelectCommand_close};
}

// The show's body is not read, hence the empty filler; showFilled must still be called, since it
// is the only thing the show branch does.
void MdiAuctionSelect::handleNotification(const platform::mvc::Notification& note) {
    logNote(note);
    if (note.getName() == C::AuctionSelectCommand_show)
        showFilled([](UIPanelAuctionSelect&) {});
    else if (note.getName() == C::AuctionSelectCommand_hide)
        hidePanel();
}

}  // namespace me::view::mediator::auction
