/*
 * Fills a card with the parts the malls' cards share and then locks it if the entry's first
 * content is a building the player's level does not reach; a null entry turns it into the
 * placeholder.
 */
#include "me/view/panel/mall/UIOtherItemCardMap.h"

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::view::panel::mall {

using me::model::vo::ConfigText;

void UIOtherItemCardMap::fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item) {
    item_ = item;
    if (!item) {
        initAddCard();
        return;
    }
    ShopCardParts::fillCommon(*this, *item, 0.8);
    const auto items = item->getItems();
    const auto* building =
        items.empty() ? nullptr : dynamic_cast<const me::model::vo::map::ItemBuild*>(items[0].get());
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // The first content alone decides, even in an entry with several. A building of minLevel "10"
    // is locked at level 9 and open at 10; other contents, or no user, leave the card unlocked.
    if (building && user && ConfigText::toInt(building->minLevel) > user->level)
        ShopCardParts::lock(*this, "需要等级" + building->minLevel);
}

void UIOtherItemCardMap::initAddCard() {
    ShopCardParts::placeholder(*this, kPlaceholder);
}

void UIOtherItemCardMap::clearPicture() {
    dropPicture(false);
    if (holder) holder->removeAllChild();
}

void UIOtherItemCardMap::remove() {
    dropPicture(false);
    qitaCardUI::remove();
}

}  // namespace me::view::panel::mall
