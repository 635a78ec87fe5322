/*
 * Runs the build mall from the choice of a tab to the report of a purchase. fillPanel selects a
 * tab, the change of tab reaches onTabSelectChanged, and that picks the shelf's entries into
 * items_ and refreshes the list. A tap on a card goes through onCard to the building dialog, whose
 * buy event is passed on to the mall's own callback. busy_ spans the purchase: it is set just
 * before the report and cleared by unlock or when the mall has closed.
 */
#include "me/view/panel/mall/UIBuildMall.h"

#include "fw/utils/Sutil.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ResTypeConst.h"
#include "me/events/mall/EventBuildShopPanel.h"
#include "me/events/mall/EventShopPanel.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/dialogs/UIBuyBuildAlert.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::mall {

using E = me::events::mall::EventBuildShopPanel;
using me::constant::ConstMainTypeShop;
using me::view::panel::dialogs::UIBuyBuildAlert;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

// One instance, made on the first call, serves every opening, so state that must not carry over
// has to be reset in afterHide.
std::shared_ptr<UIBuildMall> UIBuildMall::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBuildMall>();
    return instance;
}

// Types without a tab of their own fall to tab 0, the buildings.
std::int32_t UIBuildMall::tabOfType(std::int32_t mainType) {
    return mainType == ConstMainTypeShop::Decro ? 1 : 0;
}

std::int32_t UIBuildMall::typeOfTab(std::int32_t tab) {
    return tab == 1 ? ConstMainTypeShop::Decro : ConstMainTypeShop::Build;
}

void UIBuildMall::initialize() {
    jianzaochuangtiUI::initialize();
    highlights_ = {selectImage1, selectImage2};
    MallShelfView::prepareHighlights(highlights_);
    MallShelfView::bind(
        listBuild.get(), tabBtn.get(), items_, listening_, [this](int index) { onCard(index); },
        [this](int index) { onTabSelectChanged(index); });
}

// Setting the index is enough to fill the shelf, because the handler bound in initialize calls
// onTabSelectChanged. If the tab is already selected nothing is rebuilt; without a tab bar the
// handler is called directly.
void UIBuildMall::fillPanel(std::int32_t type, std::int32_t /*subType*/, bool tabIsDisable) {
    if (tabBox) tabBox->setVisible(!tabIsDisable);
    const int tab = tabOfType(type);
    if (tabBtn && tabBtn->selectedIndex() != tab)
        tabBtn->setSelectedIndex(tab);
    else if (!tabBtn)
        onTabSelectChanged(tab);
}

void UIBuildMall::onTabSelectChanged(int index) {
    // Deselecting the tabs, as afterHide does with -1, must not select a shelf: typeOfTab would
    // turn -1 into the buildings.
    if (index < 0) return;
    fillUserInfo();
    MallShelfView::highlight(highlights_, index);
    MallShelfView::markTabs(tabBtn.get(), index);
    nowSelectedType = typeOfTab(index);
    items_ = ShopShelf::select(nowSelectedType);
    if (listBuild)
        MallShelfView::refresh(*listBuild,
                               nowSelectedType == ConstMainTypeShop::Build ? MallShelfView::CardKind::Build
                                                                           : MallShelfView::CardKind::Other,
                               items_, true);
}

void UIBuildMall::fillUserInfo() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    if (goldTf) goldTf->setText(fw::utils::Sutil::getChineseNum(user->gold()));
    if (cashTf) cashTf->setText(fw::utils::Sutil::getChineseNum(user->cash()));
}

// takesTap has to accept the index before items_ is read with it, since the access below has no
// range check.
void UIBuildMall::onCard(int index) {
    if (busy_ || !listBuild || !MallShelfView::takesTap(*listBuild, index, items_)) return;
    const auto item = items_[static_cast<std::size_t>(index)];
    const auto dialog = UIBuyBuildAlert::getInstance();
    dialog->show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    dialog->fillPanel(item);
    // A weak pointer keeps the dialog's stored callback from holding the mall alive.
    const std::weak_ptr<UIBuildMall> weak = std::dynamic_pointer_cast<UIBuildMall>(sharedFromThis());
    dialog->setCallback([weak](const std::string& event, const auto& chosen) {
        auto self = weak.lock();
        if (!self || event != me::events::mall::EventShopPanel::buy_click || self->busy_ || !chosen) return;
        // The flag goes up before the report, so a listener that calls unlock during the callback
        // is not overruled afterwards. It also makes a second buy event from the same dialog do
        // nothing.
        self->busy_ = true;
        self->chosen_ = chosen;
        self->runCallbackWith(E::card_click, Value::array({Value(chosen->id)}));
    });
}

void UIBuildMall::press(const std::string& button) {
    using me::constant::ResTypeConst;
    if (button == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (button == "goldBtn")
        runCallbackWith(E::buy_btn, Value::array({Value(ResTypeConst::Gold)}));
    else if (button == "cashBtn")
        runCallbackWith(E::buy_btn, Value::array({Value(ResTypeConst::Cash)}));
}

// The purchase dialog is shown on the alert layer, not inside the mall, so it has to be closed
// separately.
void UIBuildMall::hide() {
    if (listBuild) listBuild->stopTween();
    if (UIBuyBuildAlert::getInstance()->isShown()) UIBuyBuildAlert::getInstance()->hide();
    jianzaochuangtiUI::hide();
}

void UIBuildMall::afterHide() {
    // With no tab selected, the next fillPanel is a change of index even for the same tab and
    // rebuilds the shelf.
    if (tabBtn) tabBtn->setSelectedIndex(-1);
    busy_ = false;
}

// listening_ is the flag handed to bind in initialize, so it must switch together with the click
// listener.
void UIBuildMall::registListeners() {
    listening_ = true;
    addEventListener(MouseEvent::CLICK, this, &UIBuildMall::onTap);
}

void UIBuildMall::distroyListeners() {
    listening_ = false;
    removeEventListener(MouseEvent::CLICK, this, &UIBuildMall::onTap);
}

void UIBuildMall::onTap(MouseEvent& e) {
    const auto b = me::view::panel::pack::tappedButton(e, this, {"closeBtn", "goldBtn", "cashBtn"});
    if (!b.empty()) press(b);
}

}  // namespace me::view::panel::mall
