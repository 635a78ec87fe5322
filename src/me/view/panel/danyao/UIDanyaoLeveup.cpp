/*
 * Walks through the gained alchemist levels one at a time, with curLeve_ recording where the walk
 * stands. ShowPanl fills one step, and listRender draws its formula cells from formulas_. A tap
 * goes through onTap to tapOn, which either hides the popup or blanks its box and lets the timer
 * call nextStep, which enters ShowPanl again.
 */
#include "me/view/panel/danyao/UIDanyaoLeveup.h"

#include <algorithm>

#include "App.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/plantation/UIZhongzhishiLeveup.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::danyao {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
std::int32_t alchemistLevel() {
    return me::model::proxy::UserProxy::getInstance().user()->liandanshiLevel;
}
std::string bonusOf(std::int32_t level) {
    // A level with no row in the table reads as "0%".
    const auto row = me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(level));
    return (row ? row->successrate : std::string("0")) + "%";
}
}  // namespace

UIDanyaoLeveup::~UIDanyaoLeveup() {
    // The timer is handed this object's address, so its jobs must go before the object does.
    App::clearJobsOf(this);
}

std::shared_ptr<UIDanyaoLeveup> UIDanyaoLeveup::getInstance() {
    static const auto instance = Component::create<UIDanyaoLeveup>();
    return instance;
}

// The row starts further left as it grows: 357 for one formula, 260 for three, 219 for four. From
// five on, x stays at 219 and the list starts 40 higher.
UIDanyaoLeveup::Origin UIDanyaoLeveup::listOrigin(std::size_t formulas) {
    switch (formulas) {
        case 0:
        case 1:
            return {357, 266};
        case 2:
            return {310, 266};
        case 3:
            return {260, 266};
        case 4:
            return {219, 266};
        default:
            return {219, 226};
    }
}

void UIDanyaoLeveup::initialize() {
    danyaoleveupUI::initialize();
    if (!jiesuoList) return;
    // Set once: the renderer looks into formulas_ at each draw, so it serves every later step.
    jiesuoList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
}

void UIDanyaoLeveup::ShowPanl(std::int32_t oldLevel) {
    // With oldLevel 3 and a player at level 5 this shows 4. With oldLevel 5 it gives 6, which is
    // above the player, and the popup closes.
    curLeve_ = oldLevel + 1;
    if (curLeve_ > alchemistLevel()) {
        if (isShown()) hide();
        return;
    }
    // The titles are numbered from 0 for level 1.
    if (titleImg) titleImg->setSkin("png.common2.fanyaochenghu" + std::to_string(curLeve_ - 1));
    if (curSeccesText) curSeccesText->setText(bonusOf(curLeve_ - 1));
    if (nextSeccesText) nextSeccesText->setText(bonusOf(curLeve_));
    const auto row =
        me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(curLeve_));
    // Must be replaced before the list is filled, because listRender looks formulas up here by
    // position. A level without a row unlocks nothing.
    formulas_ = row ? me::model::vo::ConfigText::split(row->unlockformula) : std::vector<std::string>{};
    if (jiesuoList) {
        const Origin o = listOrigin(formulas_.size());
        jiesuoList->setX(o.x);
        jiesuoList->setY(o.y);
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < formulas_.size(); ++i)
            items.emplace_back(static_cast<double>(i));
        // The rows are bare positions, so two levels with three formulas each both give 0, 1, 2.
        // Emptying the list first means the refill doesn't depend on the list telling them apart.
        jiesuoList->setArray({});
        jiesuoList->setArray(items);
    }
    // Undoes the hiding done by tapOn between two steps.
    if (bgBox) bgBox->setVisible(true);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIDanyaoLeveup::listRender(Box& cell, std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= formulas_.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(
        formulas_[static_cast<std::size_t>(position)]);
    if (auto name =
            std::dynamic_pointer_cast<osvan::core::components::Label>(cell.getChildByName("nameText")))
        name->setText(item ? me::view::panel::plantation::UIZhongzhishiLeveup::cropName(item->name)
                           : std::string());
    // Cells are drawn more than once, so the earlier icon goes first or icons would pile up. This
    // also comes before the null test, so an unknown formula leaves an empty name and no icon.
    if (auto old = cell.getChildByName("icon")) cell.removeChild(old.get());
    if (!item) return;
    auto icon = Component::create<osvan::core::components::Image>(item->itemPicUrl());
    icon->setName("icon");
    icon->setX(8);
    icon->setWidth(70);
    icon->setHeight(70);
    icon->setMouseEnabled(false);
    // Above the cell's first child and below the others; in a cell without children the index
    // falls to 0.
    cell.addChildAt(icon, std::min(1, cell.numChildren()));
}

void UIDanyaoLeveup::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanyaoLeveup::onTap);
}

void UIDanyaoLeveup::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanyaoLeveup::onTap);
    // Needs the same object and method as the doOnce in tapOn, or the pending step would still
    // open the popup after a hide.
    App::timer().clearTimer(this, &UIDanyaoLeveup::nextStep);
}

void UIDanyaoLeveup::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    tapOn(target ? target->name() : std::string());
}

void UIDanyaoLeveup::tapOn(const std::string& name) {
    // The bare list area does not advance; a formula cell does.
    if (name == "jiesuoList") return;
    // For a player at level 5, a tap on step 4 schedules step 5, and a tap on step 5 hides the
    // popup.
    if (curLeve_ < alchemistLevel()) {
        if (bgBox) bgBox->setVisible(false);
        App::timer().doOnce(kStepMs, this, &UIDanyaoLeveup::nextStep);
    } else {
        hide();
    }
}

void UIDanyaoLeveup::nextStep() {
    // The level just shown is passed as the old one, so ShowPanl moves on by exactly one.
    ShowPanl(curLeve_);
}

}  // namespace me::view::panel::danyao
