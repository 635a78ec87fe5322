/*
 * Lets the player plant one crop on many farms at once. Filling collects the map's farms and the
 * crops for the best of them; selecting a row then works out which farms take that crop and what
 * planting them costs. Pressing the plant button relies on those stored results and either warns
 * or hands them to onPlant. A busy flag blocks further presses until it is cleared.
 */
#include "me/view/panel/farm/UIFarmyijianzhong.h"

#include <algorithm>
#include <string>

#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/mall/UIFarmPlantMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/components/CheckBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::farm {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
constexpr const char* kNoCrop = "还没有选择要种植的食物！";
constexpr const char* kNoFarm = "没有可种植的农场！";
constexpr const char* kNoGold = "金币不足！";

void setLabel(Box& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}
}  // namespace

std::shared_ptr<UIFarmyijianzhong> UIFarmyijianzhong::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFarmyijianzhong>();
    return instance;
}

void UIFarmyijianzhong::initialize() {
    yijianzhongzhiUI::initialize();
    if (!listBuild) return;
    listBuild->setSelectEnable(true);
    listBuild->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    // The list passes the selected index as the first argument, whereas the render handler gets
    // the cell first and the index second.
    listBuild->selectHandler =
        Handler::make([this](const HandlerArgs& a) { select(Handler::arg<int>(a, 0)); });
}

void UIFarmyijianzhong::fillPanel() {
    canPlantArr_.clear();
    seclectData_.reset();
    // Both indexes go back to -1, so no row is drawn ticked and the first selection has no earlier
    // row to redraw.
    seclectNum_ = oldseclectNum_ = -1;
    needGoldNum_ = 0;
    goldIsGou_ = false;
    busy_ = false;
    if (zhongzhiBtn) zhongzhiBtn->setDisabled(false);
    const auto& scene = me::view::scene::SceneBase::getInstance();
    mapItemArr_ = scene && scene->curMap ? scene->curMap->getAllFarmBuil() : Buildings{};
    // The highest farm level decides the crop rows: farms of level 2, 5 and 3 give the crops of
    // level 5. Null farms and those without build data are skipped, and with no farm left the
    // level is 0.
    std::int32_t best = 0;
    for (const auto& farm : mapItemArr_)
        if (farm && farm->itemBuild()) best = std::max(best, farm->itemBuild()->multiCollectable());
    rows_ = me::view::panel::mall::UIFarmPlantMap::cropsOfLevel(best);
    if (listBuild) {
        // The list holds row numbers, not crops; renderRow turns a number back into an entry of
        // rows_, which must therefore be set before the refresh.
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < rows_.size(); ++i)
            items.emplace_back(static_cast<double>(i));
        listBuild->setSelectedIndex(-1);
        listBuild->setArray(items);
        listBuild->stopTween();
        listBuild->refresh();
    }
    if (framNum) framNum->setText("0");
    if (needGold) {
        needGold->setText("0");
        needGold->setColor(kCovered);
    }
}

// Cells are reused, so an index outside rows_ still writes every text, as an empty string, and
// removes the old picture.
void UIFarmyijianzhong::renderRow(Box& cell, int index) {
    const Crop crop = index >= 0 && static_cast<std::size_t>(index) < rows_.size()
                          ? rows_[static_cast<std::size_t>(index)]
                          : nullptr;
    setLabel(cell, "timeText", crop ? fw::utils::Sutil::turnTimeToChinaStr(crop->time) : "");
    setLabel(cell, "getText", crop ? "经验：" + crop->exp + "，食物：" + crop->food : "");
    setLabel(cell, "needText", crop ? crop->gold : "");
    if (auto tick =
            std::dynamic_pointer_cast<osvan::core::components::CheckBox>(cell.getChildByName("seclect")))
        tick->setSelected(crop && index == seclectNum_);
    auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("itembg"));
    if (!box) return;
    setLabel(*box, "itemname", crop ? crop->name : "");
    // The picture is found again by the name given to it below; without this removal, each redraw
    // would stack another one in the box.
    if (auto old = box->getChildByName("foodImage")) box->removeChild(old.get());
    if (!crop) return;
    auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(crop->picUrl());
    picture->setName("foodImage");
    picture->setWidth(48);
    picture->setHeight(48);
    // Goes in just above the lowest child, under the rest. In an empty box the index falls to 0,
    // as 1 would be past the end.
    box->addChildAt(picture, std::min(1, box->numChildren()));
}

void UIFarmyijianzhong::select(int index) {
    // Also turns away the -1 of a cleared selection, which leaves the current choice and totals as
    // they are.
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    seclectNum_ = index;
    if (listBuild) {
        // Hands the previous and the new row back to the list with their own items, so that both
        // ticks are drawn again. renderRow compares with seclectNum_, which is why that is set
        // first; an old index of -1 is passed over.
        for (int at : {oldseclectNum_, seclectNum_})
            if (at >= 0) listBuild->changeItem(at, listBuild->getItem(at));
    }
    oldseclectNum_ = seclectNum_;
    seclectData_ = rows_[static_cast<std::size_t>(index)];
    const std::int32_t lv = ConfigText::toInt(seclectData_->lv);
    // Rebuilt on each selection, as the level test depends on the crop. For a crop of level 3,
    // farms of level 2, 3 and 5 with the last in state 1 leave just the level 3 farm.
    canPlantArr_.clear();
    for (const auto& farm : mapItemArr_)
        if (farm && farm->itemBuild() && farm->itemBuild()->multiCollectable() >= lv && farm->state == 0)
            canPlantArr_.push_back(farm);
    // Price times farms: 200 gold on 6 farms makes 1200. Both factors are widened before
    // multiplying, since 300,000,000 on 8 farms would already exceed 32 bits.
    needGoldNum_ = static_cast<std::int64_t>(ConfigText::toInt(seclectData_->gold)) *
                   static_cast<std::int64_t>(canPlantArr_.size());
    // Gold exactly equal to the total counts as enough. With no farm to plant the total is 0, so
    // pressPlant tests for an empty farm list before it looks at this flag.
    goldIsGou_ =
        me::model::proxy::UserProxy::getInstance().user()->gold() >= static_cast<double>(needGoldNum_);
    if (framNum) framNum->setText(std::to_string(canPlantArr_.size()));
    if (needGold) {
        needGold->setText(std::to_string(needGoldNum_));
        needGold->setColor(goldIsGou_ ? kCovered : kShort);
    }
}

// The tests run from the most basic to the last, so one press gives one warning: no crop, then no
// farm, then too little gold.
void UIFarmyijianzhong::pressPlant() {
    if (busy_) return;
    using me::view::panel::alert::useAlert::UIWarnMsgPopup;
    if (!seclectData_) {
        UIWarnMsgPopup::show(kNoCrop);
    } else if (canPlantArr_.empty()) {
        UIWarnMsgPopup::show(kNoFarm);
    } else if (!goldIsGou_) {
        UIWarnMsgPopup::show(kNoGold);
    } else {
        // Set before the report, so a press made while onPlant runs is ignored, and a
        // setBusy(false) from inside onPlant is not overwritten afterwards.
        setBusy(true);
        if (onPlant) onPlant(canPlantArr_, seclectData_, needGoldNum_);
    }
}

// Flag and button change together: the button shows the state, while the flag also stops direct
// calls of pressPlant.
void UIFarmyijianzhong::setBusy(bool busy) {
    busy_ = busy;
    if (zhongzhiBtn) zhongzhiBtn->setDisabled(busy);
}

void UIFarmyijianzhong::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFarmyijianzhong::onTap);
}

void UIFarmyijianzhong::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFarmyijianzhong::onTap);
}

void UIFarmyijianzhong::onTap(MouseEvent& e) {
    // Starts at the innermost object clicked and climbs, so the nearest named button wins; list
    // rows match neither name and are left to the select handler.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "zhongzhiBtn") {
            pressPlant();
            return;
        }
        if (d->name() == "closeBtn") {
            if (onClose) onClose();
            return;
        }
    }
}

}  // namespace me::view::panel::farm
