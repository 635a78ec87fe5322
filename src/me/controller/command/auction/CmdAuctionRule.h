#pragma once
// Every request about the auction rules ("AuctionRuleCommand"): show (with the page, "Official"
// or "Player"), hide and close.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/auction/MdiAuctionRule.h"

namespace me::controller::command::auction {

class CmdAuctionRule : public slipFight::SneakPanelCommand<me::view::mediator::auction::MdiAuctionRule,
                                                           me::view::panel::auction::UIPanelAuctionRule> {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::auction
