/*
 * Runs the shop mall: its four tabs, the money boxes that go with them and the dialogs that sell
 * an entry. A change of tab leads through showTables, which stores the type and fills the shelf,
 * to fillUserInfo, which arranges the boxes by that type. onCard opens the pet, item or building
 * dialog according to the same type. Their buy events meet in bought, which sets busy_ and reports
 * the entry's id to the mall's callback. Until busy_ is cleared, further taps on cards and further
 * purchases are ignored.
 */
#include "me/view/panel/mall/UIShopMall.h"

#include "fw/utils/Sutil.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/mall/EventShopPanel.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/dialogs/UIBuyBuildAlert.h"
#include "me/view/panel/dialogs/UIBuyItemAlert.h"
#include "me/view/panel/dialogs/UIBuyPetAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::mall {

using E = me::events::mall::EventShopPanel;
using me::constant::ConstMainTypeShop;
using me::view::panel::dialogs::UIBuyBuildAlert;
using me::view::panel::dialogs::UIBuyItemAlert;
using me::view::panel::dialogs::UIBuyPetAlert;
using me::view::panel::novice::UINovice;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIShopMall> UIShopMall::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIShopMall>();
    return instance;
}

// Types without a tab of their own fall to tab 0, the treasure shelf.
std::int32_t UIShopMall::tabOfType(std::int32_t mainType) {
    if (mainType == ConstMainTypeShop::RecharPay) return 3;
    if (mainType == ConstMainTypeShop::PetEgg) return 1;
    if (mainType == ConstMainTypeShop::ActivityItem) return 2;
    return 0;
}

std::int32_t UIShopMall::typeOfTab(std::int32_t tab) {
    switch (tab) {
        case 1:
            return ConstMainTypeShop::PetEgg;
        case 2:
            return ConstMainTypeShop::ActivityItem;
        case 3:
            return ConstMainTypeShop::Pay;
        default:
            return ConstMainTypeShop::Treasure;
    }
}

void UIShopMall::initialize() {
    shangchengUI::initialize();
    highlights_ = {selectImage1, selectImage2, selectImage3, selectImage4};
    MallShelfView::prepareHighlights(highlights_);
    // The positions from the layout are kept because fillUserInfo moves the cash box into the
    // places of the other two. They have to be read before the first tab is shown.
    if (goldBox) goldX_ = goldBox->x();
    if (cashBox) cashX_ = cashBox->x();
    if (yuanbaoBox) yuanbaoX_ = yuanbaoBox->x();
    MallShelfView::bind(
        listBuild.get(), tabBtn.get(), items_, listening_, [this](int index) { onCard(index); },
        [this](int index) { onTabSelectChanged(index); });
}

void UIShopMall::fillPanel(std::int32_t type, const std::string& element, bool tabIsDisable) {
    // The filter is stored before the tab changes, because that change selects the shelf with it.
    // An empty element means no filter.
    _element = element.empty() ? ShopShelf::kNoFilter : element;
    if (tabBox) tabBox->setVisible(!tabIsDisable);
    const int tab = tabOfType(type);
    if (tabBtn && tabBtn->selectedIndex() != tab)
        tabBtn->setSelectedIndex(tab);
    else if (!tabBtn)
        onTabSelectChanged(tab);
}

void UIShopMall::onTabSelectChanged(int index) {
    // An index of -1 comes from clearing the selection in afterHide; without this return typeOfTab
    // would turn it into the treasure shelf.
    if (index < 0) return;
    MallShelfView::highlight(highlights_, index);
    MallShelfView::markTabs(tabBtn.get(), index);
    // showTables must come first, since fillUserInfo chooses the boxes by the nowSelectedType it
    // sets.
    showTables(typeOfTab(index));
    fillUserInfo();
}

void UIShopMall::showTables(std::int32_t type) {
    nowSelectedType = type;
    items_ = ShopShelf::select(type, _element);
    if (payBtn) payBtn->setVisible(type == ConstMainTypeShop::Pay);
    if (!listBuild) return;
    const auto kind = type == ConstMainTypeShop::PetEgg  ? MallShelfView::CardKind::Pet
                      : type == ConstMainTypeShop::Build ? MallShelfView::CardKind::Build
                                                         : MallShelfView::CardKind::Other;
    // Pets, buildings and decorations end in a placeholder card; treasure, activity items and the
    // pay tab do not.
    const bool placeholder = type == ConstMainTypeShop::PetEgg || type == ConstMainTypeShop::Build ||
                             type == ConstMainTypeShop::Decro;
    MallShelfView::refresh(*listBuild, kind, items_, placeholder);
}

// Treasure and activity items show cash and yuanbao, pets show gold and cash, and other types show
// none of the boxes. Visibility and position are set even without a user; the amounts then keep
// their last text.
void UIShopMall::fillUserInfo() {
    const bool treasure =
        nowSelectedType == ConstMainTypeShop::Treasure || nowSelectedType == ConstMainTypeShop::ActivityItem;
    const bool pets = nowSelectedType == ConstMainTypeShop::PetEgg;
    if (goldBox) goldBox->setVisible(pets);
    if (cashBox) cashBox->setVisible(treasure || pets);
    if (yuanbaoBox) yuanbaoBox->setVisible(treasure);
    // The cash box takes the place of the box that is hidden. With gold, cash and yuanbao laid out
    // at 100, 200 and 300, it stands at 100 beside yuanbao on the treasure tab and at 300 beside
    // gold on the pet tab.
    if (cashBox) cashBox->setX(treasure ? goldX_ : pets ? yuanbaoX_ : cashX_);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    using fw::utils::Sutil;
    if (goldTf) goldTf->setText(Sutil::getChineseNum(user->gold()));
    if (cashTf) cashTf->setText(Sutil::getChineseNum(user->cash()));
    if (yuanbaoTf) yuanbaoTf->setText(Sutil::getChineseNum(user->yuanbao));
}

// takesTap has to accept the index before items_ is read with it. The current type, not the entry,
// decides which dialog opens, and each dialog is shown before it is filled.
void UIShopMall::onCard(int index) {
    if (busy_ || !listBuild || !MallShelfView::takesTap(*listBuild, index, items_)) return;
    // The tutorial's step of tapping a pet ends before the dialog opens; the step that follows
    // ends in the pet dialog's callback, after the purchase is reported.
    if (UINovice::num == UINovice::buyPet3 || UINovice::num == UINovice::buyNewPet3) UINovice::continuePlay();
    const auto item = items_[static_cast<std::size_t>(index)];
    auto* layer = osvan::core::structure::UIAlertStruct::instance().get();
    // The dialogs store their callbacks, so they hold the mall weakly and do nothing once it is
    // gone.
    const std::weak_ptr<UIShopMall> weak = std::dynamic_pointer_cast<UIShopMall>(sharedFromThis());
    if (nowSelectedType == ConstMainTypeShop::PetEgg) {
        const auto dialog = UIBuyPetAlert::getInstance();
        dialog->show(layer, true);
        dialog->fillPanel(item);
        dialog->setCallback([weak](const std::string& event, const auto& chosen) {
            auto self = weak.lock();
            if (!self || event != E::buy_click) return;
            // The pet dialog closes before the purchase is reported and the item dialog after it.
            // The building dialog is not closed by its callback; hide closes it if it is still
            // open.
            UIBuyPetAlert::getInstance()->hide();
            self->bought(chosen);
            if (UINovice::num == UINovice::buyPet4 || UINovice::num == UINovice::buyNewPet4)
                UINovice::continuePlay();
        });
    } else if (nowSelectedType == ConstMainTypeShop::Treasure ||
               nowSelectedType == ConstMainTypeShop::ActivityItem) {
        const auto dialog = UIBuyItemAlert::getInstance();
        dialog->show(layer, true);
        dialog->fillPanel(item);
        dialog->setCallback([weak](const std::string& event, const auto& chosen) {
            auto self = weak.lock();
            if (!self || event != E::buy_click) return;
            self->bought(chosen);
            UIBuyItemAlert::getInstance()->hide();
        });
    } else {
        const auto dialog = UIBuyBuildAlert::getInstance();
        dialog->show(layer, true);
        dialog->fillPanel(item);
        dialog->setCallback([weak](const std::string& event, const auto& chosen) {
            auto self = weak.lock();
            if (!self || event != E::buy_click) return;
            self->bought(chosen);
        });
    }
}

// Common end of the three dialogs. A null entry or a purchase still under way is dropped, so two
// quick buy events report one purchase.
void UIShopMall::bought(const std::shared_ptr<me::model::vo::map::Model_Gameitem>& item) {
    if (busy_ || !item) return;
    // Set before the callback runs, so that a listener clearing the flag during the report is not
    // overruled.
    busy_ = true;
    chosen_ = item;
    runCallbackWith(E::card_click, Value::array({Value(item->id)}));
}

// The money buttons send item ids from ItemIdConst, whereas the build mall sends resource types
// from ResTypeConst; a listener must not mix the two. An unknown name does nothing.
void UIShopMall::press(const std::string& button) {
    using me::constant::ItemIdConst;
    if (button == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (button == "payBtn")
        runCallbackWith(E::pay_btn, Value::array());
    else if (button == "goldBtn")
        runCallbackWith(E::buy_btn, Value::array({Value(ItemIdConst::Gold)}));
    else if (button == "cashBtn")
        runCallbackWith(E::buy_btn, Value::array({Value(ItemIdConst::Cash)}));
    else if (button == "yuanbaoBtn")
        runCallbackWith(E::buy_btn, Value::array({Value(ItemIdConst::YuanBao)}));
}

void UIShopMall::hide() {
    if (listBuild) listBuild->stopTween();
    // The dialogs lie on the alert layer and would stay open over a closed mall. The casts give
    // the three one common type, which the braced list needs.
    for (const auto& d :
         {std::static_pointer_cast<osvan::core::components::MyDialog>(UIBuyPetAlert::getInstance()),
          std::static_pointer_cast<osvan::core::components::MyDialog>(UIBuyItemAlert::getInstance()),
          std::static_pointer_cast<osvan::core::components::MyDialog>(UIBuyBuildAlert::getInstance())})
        if (d->isShown()) d->hide();
    shangchengUI::hide();
}

void UIShopMall::afterShow() {
    setAlpha(1);
}

void UIShopMall::afterHide() {
    // The next opening is a change of tab, so it rebuilds its shelf even on the same tab.
    if (tabBtn) tabBtn->setSelectedIndex(-1);
    // A purchase that never ended must not leave the cards dead at the next opening.
    busy_ = false;
}

// listening_ was handed to bind in initialize and has to change together with the click listener.
void UIShopMall::registListeners() {
    listening_ = true;
    addEventListener(MouseEvent::CLICK, this, &UIShopMall::onTap);
}

void UIShopMall::distroyListeners() {
    listening_ = false;
    removeEventListener(MouseEvent::CLICK, this, &UIShopMall::onTap);
}

void UIShopMall::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(
        e, this, {"closeBtn", "payBtn", "goldBtn", "cashBtn", "yuanbaoBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::mall
