#pragma once
// A card of the player auction's my-bids tab: the player's best bid and exactly one mark (won or
// outbid once ended; outbid or highest while running); the history button always answers, the
// bid button only while the listing runs.

#include <string>

#include "me/view/panel/auction/card/PlayerCard.h"
#include "me/view/ui/paimai/card/wanjiachujiajilu1UI.h"

namespace me::view::panel::auction::card {

class UIPlayerBiddingRecordCard : public PlayerCard<me::view::ui::paimai::card::wanjiachujiajilu1UI> {
  public:
    enum class Mark { Won, Outbid, Top };
    static Mark markOf(const me::model::vo::auction::AuctionItemModel& item, const std::string& oid,
                       bool running);
    bool canBid() const { return tappable_ && running_; }

  protected:
    void clearTexts() override;
    void drawFrame(const AuctionGoods& goods) override;
    void fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool running) override;
    void onEnded() override;

  private:
    void showMark(Mark m);
    bool running_ = false;
};

}  // namespace me::view::panel::auction::card
