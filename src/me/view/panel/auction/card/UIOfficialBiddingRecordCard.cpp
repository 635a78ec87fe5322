/*
 * Shows the player's own bid on an official listing, read from the first record found under the
 * player's openid.
 */
#include "me/view/panel/auction/card/UIOfficialBiddingRecordCard.h"

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"

namespace me::view::panel::auction::card {

void UIOfficialBiddingRecordCard::fillPrice(const me::model::vo::auction::AuctionItemModel& item) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const auto mine = item.getMyBiddingRecord(user ? user->openid.toString() : std::string());
    // With no bid the label is blanked, so an earlier listing's price does not stay on it.
    if (myPriceTXT)
        myPriceTXT->setText(mine.empty() ? std::string()
                                         : std::to_string(platform::data::Value(mine.front().price).toInt()));
}

}  // namespace me::view::panel::auction::card
