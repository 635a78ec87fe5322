/*
 * Shows a listing that the player may bid on. clearTexts blanks it, drawFrame sets the goods'
 * frame, fillOwn decides whether it can be tapped, and onEnded withdraws that. The flag tappable_
 * and the bid button change together.
 */
#include "me/view/panel/auction/card/UIPlayerAuctionItemCard.h"

#include "osvan/core/components/ButtonBox.h"

namespace me::view::panel::auction::card {

void UIPlayerAuctionItemCard::clearTexts() {
    for (const auto& l : {itemName, sellernameTXT, startPriceTXT, priceNameTXT, curPriceTXT, timeTXT})
        if (l) l->setText("");
    if (buyBtn) buyBtn->setVisible(false);
}

void UIPlayerAuctionItemCard::drawFrame(const AuctionGoods& goods) {
    if (showImage) showImage->setSkin(goods.frameSkin);
}

void UIPlayerAuctionItemCard::fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool running) {
    if (startPriceTXT) startPriceTXT->setText(std::to_string(item.startprice));
    if (priceNameTXT) priceNameTXT->setText(item.currpeoplename);
    // Both conditions must hold: a running listing whose seller is the player stays untappable,
    // and so does another seller's ended one.
    tappable_ = running && item.sellerid != playerOpenid();
    if (buyBtn) {
        buyBtn->setVisible(tappable_);
        buyBtn->setDisabled(!tappable_);
    }
}

void UIPlayerAuctionItemCard::onEnded() {
    tappable_ = false;
    if (buyBtn) buyBtn->setVisible(false);
}

}  // namespace me::view::panel::auction::card
