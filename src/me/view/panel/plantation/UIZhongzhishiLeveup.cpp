/*
 * Leads the player through the gained planter levels one at a time, with curLeve_ as the only
 * record of how far the walk has come. ShowPanl shows the level after the one it is given; a tap
 * blanks the box and starts a timer, whose nextStep hands curLeve_ back to ShowPanl. Going from
 * level 3 to 5 therefore shows 4, then 5, and the next tap hides the screen.
 */
#include "me/view/panel/plantation/UIZhongzhishiLeveup.h"

#include <algorithm>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::plantation {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Read from the user at each call, so a level gained while the screen is up adds a step to the
// walk. A user must be present.
std::int32_t planterLevel() {
    return me::model::proxy::UserProxy::getInstance().user()->plantingDivisionLevel;
}
}  // namespace

UIZhongzhishiLeveup::~UIZhongzhishiLeveup() {
    // The timer is given this object's raw pointer, so its jobs must be gone before the object is.
    App::clearJobsOf(this);
}

std::shared_ptr<UIZhongzhishiLeveup> UIZhongzhishiLeveup::getInstance() {
    static const auto instance = Component::create<UIZhongzhishiLeveup>();
    return instance;
}

// Counts characters, not bytes, as a Chinese character takes several bytes in UTF-8. "ABCDE"
// becomes "AB", a line break and "CDE", while "ABCD" stays on one line.
std::string UIZhongzhishiLeveup::cropName(const std::string& name) {
    const auto chars = fw::utils::Sutil::splitCharacters(name);
    if (chars.size() < 5) return name;
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i)
        out += (i == 2 ? "\n" : "") + chars[i];
    return out;
}

void UIZhongzhishiLeveup::initialize() {
    plantshileveupUI::initialize();
    if (!jiesuoList) return;
    jiesuoList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
}

void UIZhongzhishiLeveup::ShowPanl(std::int32_t oldLevel) {
    curLeve_ = oldLevel + 1;
    if (curLeve_ > planterLevel()) {
        if (isShown()) hide();
        return;
    }
    if (titleImg) {
        titleImg->setSkin("png.common2.plant_chenghu_" + std::to_string(curLeve_));
        if (bgBox) titleImg->setX((bgBox->width() - titleImg->width()) / 2);
    }
    const auto row = me::model::proxy::DanMedicineProxy::getInstance().getZhongzhiInfoByLeve(curLeve_);
    // A level without a row in the table gives no crops and so an empty list.
    crops_ = row ? me::model::vo::ConfigText::split(row->unlockitem) : std::vector<std::string>{};
    if (jiesuoList && bgBox) {
        // One to four crops are centred; more start where four start.
        const double shown = static_cast<double>(std::clamp<std::size_t>(crops_.size(), 1, 4));
        // The width centred is the number shown times 102, less 10: in a box 600 wide two crops
        // take 194 and the list starts at 203. An empty list is placed like one crop.
        jiesuoList->setX((bgBox->width() - shown * kCellStep + 10) / 2);
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < crops_.size(); ++i)
            items.emplace_back(static_cast<double>(i));
        // Two levels with equally many crops have the same indexes, so the list is emptied before
        // it is filled.
        jiesuoList->setArray({});
        jiesuoList->setArray(items);
    }
    // Brings back the box that onTap hid between two steps.
    if (bgBox) bgBox->setVisible(true);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIZhongzhishiLeveup::listRender(Box& cell, std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= crops_.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const auto item =
        me::model::proxy::StoneProxy::getInstance().getStoneById(crops_[static_cast<std::size_t>(position)]);
    if (auto name =
            std::dynamic_pointer_cast<osvan::core::components::Label>(cell.getChildByName("nameText")))
        name->setText(item ? cropName(item->name) : std::string());
    // The old icon goes before the item is checked, so an id without an item leaves neither name
    // nor icon of the crop drawn here before.
    if (auto old = cell.getChildByName("icon")) cell.removeChild(old.get());
    if (!item) return;
    auto icon = Component::create<osvan::core::components::Image>(item->itemPicUrl());
    icon->setName("icon");
    icon->setX(11);
    icon->setWidth(70);
    icon->setHeight(70);
    icon->setMouseEnabled(false);
    cell.addChildAt(icon, std::min(1, cell.numChildren()));
}

void UIZhongzhishiLeveup::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIZhongzhishiLeveup::onTap);
}

void UIZhongzhishiLeveup::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIZhongzhishiLeveup::onTap);
    // A step still waiting when the screen goes would call ShowPanl, which would show the screen
    // again.
    App::timer().clearTimer(this, &UIZhongzhishiLeveup::nextStep);
}

void UIZhongzhishiLeveup::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // A tap that lands on the crop list itself does not move the walk on.
    if (target && target->name() == "jiesuoList") return;
    if (curLeve_ < planterLevel()) {
        if (bgBox) bgBox->setVisible(false);
        App::timer().doOnce(kStepMs, this, &UIZhongzhishiLeveup::nextStep);
    } else {
        hide();
    }
}

void UIZhongzhishiLeveup::nextStep() {
    ShowPanl(curLeve_);
}

}  // namespace me::view::panel::plantation
