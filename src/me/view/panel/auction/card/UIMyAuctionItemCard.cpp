/*
 * Shows one of the player's own listings as start price, name and outcome mark. clearTexts blanks
 * the labels and hides both marks, and fillOwn sets the price, name and marks again from the
 * listing, using markOf to turn the result text into a state.
 */
#include "me/view/panel/auction/card/UIMyAuctionItemCard.h"

namespace me::view::panel::auction::card {

UIMyAuctionItemCard::Mark UIMyAuctionItemCard::markOf(const std::string& result) {
    if (result.empty()) return Mark::None;
    // The match is exact, so any other non-empty text gives NotSold.
    return result == "成交" ? Mark::Sold : Mark::NotSold;
}

void UIMyAuctionItemCard::clearTexts() {
    for (const auto& l : {itemName, sellernameTXT, startPriceTXT, priceNameTXT, curPriceTXT, timeTXT})
        if (l) l->setText("");
    if (auctionsucceed) auctionsucceed->setVisible(false);
    if (auctiondefault) auctiondefault->setVisible(false);
}

void UIMyAuctionItemCard::fillOwn(const me::model::vo::auction::AuctionItemModel& item, bool) {
    if (startPriceTXT) startPriceTXT->setText(std::to_string(item.startprice));
    if (priceNameTXT) priceNameTXT->setText(item.currpeoplename);
    const Mark m = markOf(item.result);
    if (auctionsucceed) auctionsucceed->setVisible(m == Mark::Sold);
    if (auctiondefault) auctiondefault->setVisible(m == Mark::NotSold);
}

}  // namespace me::view::panel::auction::card
