#pragma once
// A card of the official auction's all-listings view: the start price.

#include "me/view/panel/auction/card/OfficialCard.h"
#include "me/view/ui/paimai/card/guanfangwupincard1UI.h"

namespace me::view::panel::auction::card {

class UIOfficialAuctionItemCard : public OfficialCard<me::view::ui::paimai::card::guanfangwupincard1UI> {
  protected:
    void fillPrice(const me::model::vo::auction::AuctionItemModel& item) override;
};

}  // namespace me::view::panel::auction::card
