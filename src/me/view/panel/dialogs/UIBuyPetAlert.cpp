/*
 * Fills the pet buy dialog and owns the animated figure shown in it. Each fillPanel disposes of
 * the previous figure before building another, and afterHide does the same, so at most one figure
 * is kept at a time. Clicks pass through onTap to press, and a buy goes out through the callback
 * the caller set after the fill.
 */
#include "me/view/panel/dialogs/UIBuyPetAlert.h"

#include <cmath>

#include "fw/utils/PositionUtil.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/mall/ShopCardParts.h"
#include "me/view/panel/pack/TappedButton.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::dialogs {

using me::module::map::pet::DragonMove;
using me::view::panel::mall::ShopCardParts;
using platform::events::MouseEvent;

namespace {
// Used for both the address and the class name, which have to belong to the same figure.
constexpr std::int32_t kFigure = 3;

std::string whole(double v) {
    // NaN and infinity print as 0.
    return std::to_string(platform::data::Value(std::isfinite(v) ? v : 0).toInt());
}
}  // namespace

std::shared_ptr<UIBuyPetAlert> UIBuyPetAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBuyPetAlert>();
    return instance;
}

void UIBuyPetAlert::fillPanel(const Item& item) {
    takeItem(item);
    // Disposed before the pointer is dropped and holder is emptied; after that nothing here could
    // reach the old figure.
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) holder->removeAllChild();
    // These come before the null test, so an empty fill shows no elements or stars from an earlier
    // pet.
    if (element1) element1->setVisible(false);
    if (element2) element2->setVisible(false);
    if (starLevel) starLevel->setVisible(false);
    if (!item) return;
    const auto items = item->getItems();
    // Null when there are no contents or the first one isn't a pet. The dialog then has no figure
    // and leaves the four stats alone, while name, price and description still follow the item.
    const auto pet = items.empty() ? nullptr : std::dynamic_pointer_cast<me::model::vo::PetVo>(items[0]);
    if (pet) {
        if (hpTf) hpTf->setText(whole(pet->hp));
        if (atkTf) atkTf->setText(whole(pet->attack));
        if (dfTf) dfTf->setText(whole(pet->defense));
        if (speedTf) speedTf->setText(whole(pet->speed));
    }
    if (payMc) payMc->setFrame(ShopCardParts::payFrame(item->payTypeStr()));
    if (pet && holder) {
        figure_ = std::make_shared<DragonMove>(pet->getSwfUrlByCls(kFigure),
                                               pet->getSwfClassStrByCls(kFigure), DragonMove::STATE_special);
        figure_->start();
        holder->addChild(figure_);
        // Fitted once it is inside holder, whose frame it is measured against.
        figure_->fitToFrame(holder.get());
    }
    if (itemNameTf) itemNameTf->setText(item->name);
    if (itemDesTf) itemDesTf->setText(item->itemdescribe);
    if (priceTf) priceTf->setText(std::to_string(item->costPrice()));
    if (pet) ShopCardParts::showElements(pet->elementArr(), element1, element2);
}

void UIBuyPetAlert::press(const std::string& button) {
    if (button == "closeBtn")
        hide();
    else if (button == "buyBtn")
        reportBuy();
}

void UIBuyPetAlert::afterHide() {
    forgetCaller();
    // Null when the last fill had no pet. Emptying holder as well releases the reference it has as
    // parent.
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) holder->removeAllChild();
}

void UIBuyPetAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBuyPetAlert::onTap);
}

void UIBuyPetAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBuyPetAlert::onTap);
}

void UIBuyPetAlert::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(e, this, {"closeBtn", "buyBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::dialogs
