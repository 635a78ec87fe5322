#pragma once
// A card of the player auction's my-listings tab: no buttons, no taps; the outcome's mark (sold
// for "成交", not sold for any other outcome, none while undecided).

#include <string>

#include "me/view/panel/auction/card/PlayerCard.h"
#include "me/view/ui/paimai/card/selfAuctionItemCard1UI.h"

namespace me::view::panel::auction::card {

class UIMyAuctionItemCard : public PlayerCard<me::view::ui::paimai::card::selfAuctionItemCard1UI> {
  public:
    enum class Mark { None, Sold, NotSold };
    static Mark markOf(const std::string& result);

  protected:
    void clearTexts() override;
    void drawFrame(const AuctionGoods&) override {}
    void fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool running) override;
};

}  // namespace me::view::panel::auction::card
