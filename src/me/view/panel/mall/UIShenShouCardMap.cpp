/*
 * Fills a pet card in layers: the shared parts, the background for the pet's grade, then the
 * element icons and the level lock. The background follows the entry's first content, but icons
 * and lock need an entry with exactly one. A null entry becomes the placeholder, which has a
 * background of its own.
 */
#include "me/view/panel/mall/UIShenShouCardMap.h"

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"

namespace me::view::panel::mall {

using me::model::vo::ConfigText;
using me::model::vo::PetVo;

namespace {
constexpr const char* kGradeSkin = "png.common2.pet_shangcheng_40";

// The category is appended to the skin's name, so "1" gives "png.common2.pet_shangcheng_401". The
// box is cleared first; an empty category therefore removes the last background and adds none.
void gradeBackground(osvan::core::components::Box* box, const std::string& category) {
    if (!box) return;
    box->removeAllChild();
    if (category.empty()) return;
    ShopCardParts::bottomPicture(*box, kGradeSkin + category, 1.0);
}
}  // namespace

void UIShenShouCardMap::fillPanel(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item) {
    item_ = item;
    if (!item) {
        initAddCard();
        return;
    }
    ShopCardParts::fillCommon(*this, *item, 0.7);
    // Icons of the last pet are hidden here because the returns below can leave before
    // showElements runs.
    if (starLevel) starLevel->setVisible(false);
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    const auto items = item->getItems();
    const auto* pet = items.empty() ? nullptr : dynamic_cast<const PetVo*>(items[0].get());
    // This runs before the checks on the contents, so an entry that is no pet also loses the
    // background of the last one.
    gradeBackground(bgBox.get(), pet ? pet->category : std::string());
    if (items.size() != 1) return;
    if (!pet) {
        App::log().error(this, "错误的道具id 没有找到这种道具:" + items[0]->id);
        return;
    }
    ShopCardParts::showElements(pet->elementArr(), element1, element2);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // A pet of lvl "8" is locked at player level 7 and open at 8.
    if (user && ConfigText::toInt(pet->lvl) > user->level) ShopCardParts::lock(*this, "需要等级" + pet->lvl);
}

void UIShenShouCardMap::initAddCard() {
    ShopCardParts::placeholder(*this, kPlaceholder);
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    // The placeholder has no pet to take a grade from and uses the background of category "1".
    gradeBackground(bgBox.get(), "1");
}

void UIShenShouCardMap::clearPicture() {
    dropPicture(true);
    if (holder) holder->removeAllChild();
}

void UIShenShouCardMap::remove() {
    dropPicture(true);
    shenshouCardUI::remove();
}

}  // namespace me::view::panel::mall
