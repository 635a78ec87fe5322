#pragma once
// A card of the official auction's my-bids view: the player's best bid on the listing.

#include "me/view/panel/auction/card/OfficialCard.h"
#include "me/view/ui/paimai/card/guanfangchujiajilu1UI.h"

namespace me::view::panel::auction::card {

class UIOfficialBiddingRecordCard : public OfficialCard<me::view::ui::paimai::card::guanfangchujiajilu1UI> {
  protected:
    void fillPrice(const me::model::vo::auction::AuctionItemModel& item) override;
};

}  // namespace me::view::panel::auction::card
