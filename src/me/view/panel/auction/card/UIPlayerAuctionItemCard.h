#pragma once
// A card of the player auction's all-listings tab: the bid button on another player's running
// listing only; the player's own and ended listings take no taps.

#include "me/view/panel/auction/card/PlayerCard.h"
#include "me/view/ui/paimai/card/wanjiawupincard1UI.h"

namespace me::view::panel::auction::card {

class UIPlayerAuctionItemCard : public PlayerCard<me::view::ui::paimai::card::wanjiawupincard1UI> {
  protected:
    void clearTexts() override;
    void drawFrame(const AuctionGoods& goods) override;
    void fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool running) override;
    void onEnded() override;
};

}  // namespace me::view::panel::auction::card
