/*
 * Fills and runs the buy dialog for a building from the shop. fillPanel hands the item to
 * BuyDialogReport and sets the controls, the caller then sets its callback, and a tap travels
 * through onTap to press, which reports and hides. Hiding drops the callback, so a caller has to
 * set it again for the next purchase.
 */
#include "me/view/panel/dialogs/UIBuyBuildAlert.h"

#include <cmath>
#include "fw/utils/Sutil.h"
#include "me/constant/CategoryIdConst.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::dialogs {

using me::view::panel::mall::ShopCardParts;
using platform::events::MouseEvent;

std::shared_ptr<UIBuyBuildAlert> UIBuyBuildAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBuyBuildAlert>();
    return instance;
}

void UIBuyBuildAlert::fillPanel(const Item& item) {
    // Taken even when null: the buy button then has no item and reports nothing.
    takeItem(item);
    // Hidden ahead of the early returns, so the icons of the previous building can't remain.
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    if (!item) return;
    if (payMc) payMc->setFrame(ShopCardParts::payFrame(item->payTypeStr()));
    // One picture, made once and given each item's address.
    if (holder && !picture_)
        picture_ = ShopCardParts::bottomPicture(*holder, item->picUrl(), 0.85);
    else if (picture_)
        picture_->setUrl(item->picUrl());
    if (itemNameTf) itemNameTf->setText(item->name);
    if (itemDesTf) itemDesTf->setText("描述:" + item->itemdescribe);
    if (priceTf) priceTf->setText(std::to_string(item->costPrice()));
    const auto items = item->getItems();
    // Only the first content counts. The raw pointer stays valid because items holds the objects
    // until the end of the method.
    const auto* building =
        items.empty() ? nullptr : dynamic_cast<const me::model::vo::map::ItemBuild*>(items[0].get());
    // For contents that aren't a building, the name, price, description and picture are already
    // set.
    if (!building) return;
    if (txXp) txXp->setText(building->exp);
    const auto props = me::model::vo::ConfigText::object(building->properties, "UIBuyBuildAlert");
    const double gold = me::model::vo::ConfigText::numberOf(props, "max_gold");
    // A value that is not finite shows as 0.
    if (txGoldCapacity)
        txGoldCapacity->setText(fw::utils::Sutil::getHabitatTipChineseNum(std::isfinite(gold) ? gold : 0));
    const double capacity = me::model::vo::ConfigText::numberOf(props, "capacity");
    if (txDragonCapacity)
        txDragonCapacity->setLabels(
            std::to_string(platform::data::Value(std::isfinite(capacity) ? capacity : 0).toInt()));
    const bool habitat = building->categoryId == me::constant::CategoryIdConst::Habitat;
    if (capacityBox) capacityBox->setVisible(habitat);
    // A habitat puts the description at 240 instead of 190 and the experience box at 300 instead
    // of 280, leaving room for the capacity box.
    if (itemDesTf) itemDesTf->setY(habitat ? kHabitatDesY : kOtherDesY);
    if (expBox) expBox->setY(habitat ? kHabitatExpY : kOtherExpY);
    ShopCardParts::showElements(ShopCardParts::split(building->elemType), element1, element2);
}

void UIBuyBuildAlert::press(const std::string& button) {
    if (button == "closeBtn") {
        hide();
    } else if (button == "buyBtn") {
        // The callback runs inside reportBuy and may hide the dialog itself, hence the second
        // test. If nothing was reported, the dialog stays open.
        if (reportBuy() && isShown()) hide();
    }
}

void UIBuyBuildAlert::afterHide() {
    forgetCaller();
}

void UIBuyBuildAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBuyBuildAlert::onTap);
}

void UIBuyBuildAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBuyBuildAlert::onTap);
}

void UIBuyBuildAlert::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(e, this, {"closeBtn", "buyBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::dialogs
