/*
 * Fills the item buy dialog and passes a tap on its buy button to the caller's callback. fillPanel
 * comes first, then setCallback; onTap turns a click into a button name for press, and hiding
 * forgets the callback.
 */
#include "me/view/panel/dialogs/UIBuyItemAlert.h"

#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::dialogs {

using me::view::panel::mall::ShopCardParts;
using platform::events::MouseEvent;

std::shared_ptr<UIBuyItemAlert> UIBuyItemAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBuyItemAlert>();
    return instance;
}

void UIBuyItemAlert::fillPanel(const Item& item) {
    takeItem(item);
    // The old texts stay, but the stored item is now null, so a buy tap reports nothing.
    if (!item) return;
    // The first item creates the picture; later ones only change its address, so holder never
    // collects several.
    if (holder && !picture_)
        picture_ = ShopCardParts::bottomPicture(*holder, item->picUrl(), 0.85);
    else if (picture_)
        picture_->setUrl(item->picUrl());
    if (itemNameTf) itemNameTf->setText(item->name);
    if (itemDesTf) itemDesTf->setText(item->itemdescribe);
    if (priceTf) priceTf->setText(std::to_string(item->costPrice()));
    if (payMc) payMc->setFrame(ShopCardParts::payFrame(item->payTypeStr()));
}

void UIBuyItemAlert::press(const std::string& button) {
    if (button == "closeBtn")
        hide();
    else if (button == "buyBtn")
        reportBuy();
}

void UIBuyItemAlert::afterHide() {
    forgetCaller();
}

void UIBuyItemAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBuyItemAlert::onTap);
}

void UIBuyItemAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBuyItemAlert::onTap);
}

void UIBuyItemAlert::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(e, this, {"closeBtn", "buyBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::dialogs
