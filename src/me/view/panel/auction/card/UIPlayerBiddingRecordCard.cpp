/*
 * Shows the player's bid on a listing next to the current bidder's name, with a mark for how that
 * bid stands. fillOwn sets the texts, the flags and the mark from one record and one running
 * value, so they agree with each other. onEnded then drops both flags that canBid reads.
 */
#include "me/view/panel/auction/card/UIPlayerBiddingRecordCard.h"

#include "osvan/core/components/ButtonBox.h"

namespace me::view::panel::auction::card {

using me::model::vo::auction::AuctionItemModel;

UIPlayerBiddingRecordCard::Mark UIPlayerBiddingRecordCard::markOf(const AuctionItemModel& item,
                                                                  const std::string& oid, bool running) {
    // Once ended, the current bidder is the winner, and prices no longer matter.
    if (!running) return item.currpeopleid == oid ? Mark::Won : Mark::Outbid;
    // Only a strictly higher price outbids: with a best bid of 100, a current price of 120 gives
    // Outbid and a current price of 100 gives Top.
    return item.currprice > item.bestBidOf(oid) ? Mark::Outbid : Mark::Top;
}

void UIPlayerBiddingRecordCard::clearTexts() {
    for (const auto& l : {itemName, sellernameTXT, curPriceNameTXT, curPriceTXT, myPriceTXT, timeTXT})
        if (l) l->setText("");
    for (const auto& m : {bidsucceed, bidoverflow, bidtop})
        if (m) m->setVisible(false);
    running_ = false;
}

void UIPlayerBiddingRecordCard::drawFrame(const AuctionGoods& goods) {
    if (showImage) showImage->setSkin(goods.frameSkin);
}

void UIPlayerBiddingRecordCard::showMark(Mark m) {
    if (bidsucceed) bidsucceed->setVisible(m == Mark::Won);
    if (bidoverflow) bidoverflow->setVisible(m == Mark::Outbid);
    if (bidtop) bidtop->setVisible(m == Mark::Top);
}

void UIPlayerBiddingRecordCard::fillOwn(const AuctionItemModel& item, bool running) {
    const std::string oid = playerOpenid();
    if (curPriceNameTXT) curPriceNameTXT->setText(item.currpeoplename);
    const auto mine = item.getMyBiddingRecord(oid);
    if (myPriceTXT)
        myPriceTXT->setText(mine.empty() ? std::string()
                                         : std::to_string(platform::data::Value(mine.front().price).toInt()));
    // Set even for an ended listing, because taps other than bidding are still answered; running_
    // is what holds back canBid.
    tappable_ = true;
    running_ = running;
    if (buyBtn) buyBtn->setDisabled(!running);
    showMark(markOf(item, oid, running));
}

void UIPlayerBiddingRecordCard::onEnded() {
    // Until the next fill the card answers no tap.
    tappable_ = false;
    running_ = false;
    if (buyBtn) buyBtn->setDisabled(true);
}

}  // namespace me::view::panel::auction::card
