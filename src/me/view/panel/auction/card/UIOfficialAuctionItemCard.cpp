/*
 * Writes the listing's start price into the label, the one step this card adds to OfficialCard.
 */
#include "me/view/panel/auction/card/UIOfficialAuctionItemCard.h"

namespace me::view::panel::auction::card {

void UIOfficialAuctionItemCard::fillPrice(const me::model::vo::auction::AuctionItemModel& item) {
    if (startPriceTXT) startPriceTXT->setText(std::to_string(item.startprice));
}

}  // namespace me::view::panel::auction::card
