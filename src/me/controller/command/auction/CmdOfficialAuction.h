#pragma once
// Every request of the official auction ("OfficialAuctionCommand"): show, hide and close, the
// listings (7604), a bid (7605) with its warning and the reload behind it, the rules and the
// recharge flow. A taken bid lowers the local yuanbao by what it adds over the player's own best
// bid on that listing: the earlier bid is already held by the server.

#include <cstdint>
#include <memory>

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/auction/MdiOfficialAuction.h"

namespace me::model::vo::auction {
class AuctionItemModel;
}

namespace me::controller::command::auction {

class CmdOfficialAuction
    : public slipFight::SneakPanelCommand<me::view::mediator::auction::MdiOfficialAuction,
                                          me::view::panel::auction::UIPanelOfficialAuction> {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // What a taken bid takes from the local balance.
    static std::int32_t chargeOf(const me::model::vo::auction::AuctionItemModel& item, const std::string& oid,
                                 std::int32_t bid);

  private:
    void bid(const platform::data::Value& body);
};

}  // namespace me::controller::command::auction
