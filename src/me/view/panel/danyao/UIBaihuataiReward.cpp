/*
 * Lists what a platform can yield on two tabs and shows the details of the chosen entry.
 * setlisDate loads both pools and goes to the first tab; selectTab, fillTab and selectEntry then
 * run in that order, and fillTab also shows the panel if needed. The list itself holds only
 * placeholder values: drawCell and selectEntry look their entry up by index in shownEntries, so
 * tab_ and the two pools must be set before the list is filled.
 */
#include "me/view/panel/danyao/UIBaihuataiReward.h"

#include "me/events/danyao/EventBaihuataiReward.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::danyao {

using me::model::vo::map::Model_Gameitem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// A pet entry is drawn with the egg picture of the first thing it contains. If it is empty, or its
// first content is not a PetVo, the address is an empty string.
std::string pictureOf(const Model_Gameitem& entry) {
    if (UIBaihuataiReward::isPet(entry)) {
        const auto content = entry.getItems();
        if (!content.empty())
            if (const auto pet = std::dynamic_pointer_cast<me::model::vo::PetVo>(content[0]))
                return pet->eggPicUrl();
        return std::string();
    }
    return entry.picUrl();
}

}  // namespace

std::shared_ptr<UIBaihuataiReward> UIBaihuataiReward::getInstance() {
    static const auto instance = Component::create<UIBaihuataiReward>();
    return instance;
}

std::pair<std::string, std::string> UIBaihuataiReward::poolRowsOf(std::int32_t platform) {
    // Each platform owns two neighbouring rows: 1 gives 32 and 33, 2 gives 34 and 35, 3 gives 36
    // and 37. The clamp turns 0 into platform 1 and 5 into platform 3, so the result stays within
    // these six rows.
    const std::int32_t first = 30 + 2 * std::clamp(platform, 1, 3);
    return {std::to_string(first), std::to_string(first + 1)};
}

// A missing row gives an empty pool. Since ids without a catalog item are skipped, an index into
// the result is a list position and may differ from the position in the configuration.
UIBaihuataiReward::Entries UIBaihuataiReward::entriesOf(const std::string& rowId) {
    Entries out;
    const auto row = me::model::proxy::TaskProxy::getInstance().getBuildRewardById(rowId);
    if (!row) return out;
    const Value content = me::model::vo::ConfigText::object(row->content, "buildreward content");
    for (const std::string& id : content.asObject().keys())
        if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
            out.push_back(std::move(item));
    return out;
}

bool UIBaihuataiReward::isPet(const Model_Gameitem& entry) {
    return entry.shopFist == "1";
}

void UIBaihuataiReward::initialize() {
    baihuaitairewardUI::initialize();
    // The handlers are kept by children of this panel, so they hold it weakly; a shared pointer
    // would make a cycle that keeps the panel alive.
    const std::weak_ptr<UIBaihuataiReward> weak =
        std::static_pointer_cast<UIBaihuataiReward>(shared_from_this());
    if (itemList) {
        itemList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (auto self = weak.lock(); self && cell) self->drawCell(*cell, Handler::arg<int>(a, 1));
        });
        itemList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            // Other mouse events reach this handler too, so it lets through clicks alone.
            if (auto self = weak.lock(); self && e && e->type() == MouseEvent::CLICK)
                self->selectEntry(Handler::arg<int>(a, 1));
        });
    }
    if (tabBtn)
        tabBtn->selectHandler = Handler::make([weak](const HandlerArgs& a) {
            if (auto self = weak.lock()) self->selectTab(Handler::arg<int>(a, 0));
        });
}

// Both pools are loaded before the tab is touched, because a change of the tab index can call
// selectTab through the select handler. The direct call at the end is needed when the tab already
// stands at 0 and the index is not set.
void UIBaihuataiReward::setlisDate(std::int32_t platform) {
    const auto [materials, pets] = poolRowsOf(platform);
    materials_ = entriesOf(materials);
    pets_ = entriesOf(pets);
    if (tabBtn && tabBtn->selectedIndex() != 0) tabBtn->setSelectedIndex(0);
    selectTab(0);
}

void UIBaihuataiReward::selectTab(int tab) {
    // Every index other than 0 counts as the pets tab, which keeps tab_ at 0 or 1.
    tab_ = tab == 0 ? 0 : 1;
    fillTab();
}

void UIBaihuataiReward::fillTab() {
    if (zanweitext) zanweitext->setVisible(tab_ != 0);
    if (itemList) {
        itemList->setVisible(tab_ == 0);
        itemList->setArray({});
        // Only the number of values matters here; the zeros are never read.
        itemList->setArray(platform::data::ValueArray(shownEntries().size(), Value(0)));
        itemList->scrollTo(0);
    }
    // Starts on the first entry. With an empty pool, index 0 is out of range and the detail area
    // is cleared instead.
    selectEntry(0);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

// A cell can be drawn many times with different entries, so it must be shown again after having
// been hidden for an index out of range.
void UIBaihuataiReward::drawCell(Box& cell, int index) {
    const Entries& entries = shownEntries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const auto& entry = *entries[static_cast<std::size_t>(index)];
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("txtName"))) l->setText(entry.name);
    if (auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"))) {
        // The picture is found again by its name, "icon". Without this removal, each redraw would
        // stack another picture in the holder.
        if (auto old = holder->getChildByName("icon")) holder->removeChild(old.get());
        auto icon = Component::create<Image>(pictureOf(entry));
        icon->setName("icon");
        icon->setWidth(65);
        icon->setHeight(65);
        // The picture takes no mouse input, so it does not get in the way of a click on the cell.
        icon->setMouseEnabled(false);
        holder->addChild(icon);
    }
}

void UIBaihuataiReward::selectEntry(int index) {
    // The old picture goes first, so both early returns below leave no picture from the entry
    // chosen before.
    if (holderPetBox) holderPetBox->removeAllChild();
    if (petboxinfo) petboxinfo->setVisible(false);
    const Entries& entries = shownEntries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        if (nameTfPetBox) nameTfPetBox->setText("");
        if (desTfPetBox) desTfPetBox->setText("");
        return;
    }
    const auto& entry = *entries[static_cast<std::size_t>(index)];
    if (isPet(entry)) {
        // A pet leaves the detail area blank.
        for (const auto& e : {element1, element2})
            if (e) e->setVisible(false);
        if (nameTfPetBox) nameTfPetBox->setText("");
        if (desTfPetBox) desTfPetBox->setText("");
        return;
    }
    if (nameTfPetBox) nameTfPetBox->setText(entry.name);
    if (holderPetBox) {
        auto pic = Component::create<Image>(entry.picUrl());
        pic->setWidth(90);
        pic->setHeight(90);
        pic->setMouseEnabled(false);
        holderPetBox->addChild(pic);
    }
    if (desTfPetBox) desTfPetBox->setText(entry.itemdescribe);
}

void UIBaihuataiReward::registListeners() {
    // Only the close button needs a listener here; the list and the tab report through the
    // handlers set in initialize.
    if (closeBtn) closeBtn->addEventListener(MouseEvent::CLICK, this, &UIBaihuataiReward::onTap);
}

void UIBaihuataiReward::distroyListeners() {
    if (closeBtn) closeBtn->removeEventListener(MouseEvent::CLICK, this, &UIBaihuataiReward::onTap);
}

void UIBaihuataiReward::onTap(MouseEvent&) {
    runCallbackWith(me::events::danyao::EventBaihuataiReward::Close_btn, Value::array());
}

}  // namespace me::view::panel::danyao
