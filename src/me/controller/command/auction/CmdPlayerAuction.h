#pragma once
// Every request of the player auction ("PlayerAuctionCommand"): show, hide and close, the three
// lists (7601, 7606, 7607), a bid (7603) with its warning and the reload behind it, the rules, the
// top-up and the way to the sell screen. A taken bid sets the local yuanbao to the balance the
// reply names; a reply without one lowers it by what the bid adds over the player's own best bid
// on that listing, since the server already holds the earlier bid.

#include <cstdint>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/auction/MdiPlayerAuction.h"

namespace me::controller::command::auction {

class CmdPlayerAuction : public slipFight::SneakPanelCommand<me::view::mediator::auction::MdiPlayerAuction,
                                                             me::view::panel::auction::UIPanelPlayerAuction> {
  public:
    static constexpr const char* kTaken = "竞价成功";
    static constexpr const char* kChanged = "竞价信息发生变化，需要重新刷新界面";

    void execute(const platform::mvc::Notification& note) override;

  private:
    void bid(const platform::data::Value& body);
};

}  // namespace me::controller::command::auction
