#pragma once
// Every request of the auction choice screen ("AuctionSelectCommand"): show, hide, close, and the
// two auctions; the official one only when its calendar has it open, else the closed tip.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/auction/MdiAuctionSelect.h"

namespace me::controller::command::auction {

class CmdAuctionSelect : public slipFight::SneakPanelCommand<me::view::mediator::auction::MdiAuctionSelect,
                                                             me::view::panel::auction::UIPanelAuctionSelect> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::auction
