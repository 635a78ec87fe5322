/*
 * Fills a building card and decides whether it is locked. fillPanel resets the card, fills the
 * parts the malls' cards share, then reads the entry's single building for its element icons, its
 * count against the limit and the lock. limitOf works out that count and limit from the building's
 * configuration and the player's map, and changes neither. A null entry becomes the placeholder,
 * and an entry with several contents shows the common parts alone.
 */
#include "me/view/panel/mall/UIBuildItemCardMap.h"

#include <algorithm>

#include "App.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::view::panel::mall {

using me::constant::CategoryIdConst;
using me::constant::SubCategoryIdConst;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::ItemBuild;

namespace {
// Kinds whose own limit counts every building of their subcategory, not only the same id.
bool limitedBySubcategory(const std::string& sub) {
    static const char* const kinds[] = {SubCategoryIdConst::Altar,         SubCategoryIdConst::strengthen,
                                        SubCategoryIdConst::blastfurnace,  SubCategoryIdConst::plantation,
                                        SubCategoryIdConst::lotuspond,     SubCategoryIdConst::Breed,
                                        SubCategoryIdConst::cultivatetree, SubCategoryIdConst::AwakeTower};
    return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return sub == k; });
}
}  // namespace

// A building_limit_same_id of "-1" hands the limit to the player's farm or habitat allowance;
// another value is the limit itself. With "3" and three altars of different ids an altar is full
// at 3/3, while a kind outside limitedBySubcategory counts its own id alone.
UIBuildItemCardMap::Limit UIBuildItemCardMap::limitOf(const ItemBuild& building) {
    auto& users = UserProxy::getInstance();
    // Mode 1 goes with a subcategory key, 2 with a category and 3 with a building id. Without a
    // map nothing counts as placed.
    const auto placed = [&users](const std::string& key, std::int32_t mode) {
        return users.map ? users.map->getItemBuildNumByType(key, mode) : 0;
    };
    Limit l;
    if (building.building_limit_same_id == "-1") {
        if (building.subcategoryId == SubCategoryIdConst::Farm) {
            l.count = placed(SubCategoryIdConst::Farm, 1);
            l.limit = users.farmLimitNum;
        } else if (building.categoryId == CategoryIdConst::Habitat) {
            l.count = placed(CategoryIdConst::Habitat, 2);
            l.limit = users.habitLimitNum;
        } else if (building.categoryId == CategoryIdConst::Decoration) {
            l.count = placed(CategoryIdConst::Decoration, 2);
            l.unlimited = true;
            return l;
        } else {
            // Returning here skips the test below, where a count of 0 against a limit of 0 would
            // mark the kind full.
            return l;
        }
    } else {
        l.limit = ConfigText::toInt(building.building_limit_same_id);
        l.count = limitedBySubcategory(building.subcategoryId) ? placed(building.subcategoryId, 1)
                                                               : placed(building.id, 3);
    }
    l.full = l.count >= l.limit;
    return l;
}

std::string UIBuildItemCardMap::Limit::text() const {
    return std::to_string(count) + "/" + (unlimited ? std::string("无限") : std::to_string(limit));
}

void UIBuildItemCardMap::fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item) {
    item_ = item;
    // The card may have shown another entry, so its limit text and icons go before any early
    // return.
    if (lblElementLimits) lblElementLimits->setText("");
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    if (!item) {
        initAddCard();
        return;
    }
    ShopCardParts::fillCommon(*this, *item, 1.0);
    const auto items = item->getItems();
    if (items.size() != 1) return;
    const auto* building = dynamic_cast<const ItemBuild*>(items[0].get());
    if (!building) {
        App::log().error(this, "错误的道具id 没有找到这种道具:" + items[0]->id);
        return;
    }
    if (!building->elemType.empty())
        ShopCardParts::showElements(ShopCardParts::split(building->elemType), element1, element2);
    const Limit l = limitOf(*building);
    if (lblElementLimits) lblElementLimits->setText(l.text());
    // The level lock needs a level above the player's: minLevel "5" locks at level 4 but not at 5.
    // Without a user there is no level lock.
    const auto& user = UserProxy::getInstance().user();
    if (l.full)
        ShopCardParts::lock(*this, kFull);
    else if (user && ConfigText::toInt(building->minLevel) > user->level)
        ShopCardParts::lock(*this, "需要等级" + building->minLevel);
}

void UIBuildItemCardMap::initAddCard() {
    ShopCardParts::placeholder(*this, kPlaceholder);
}

void UIBuildItemCardMap::clearPicture() {
    dropPicture(false);
    if (holder) holder->removeAllChild();
}

void UIBuildItemCardMap::remove() {
    dropPicture(false);
    BuildCardUI::remove();
}

}  // namespace me::view::panel::mall
