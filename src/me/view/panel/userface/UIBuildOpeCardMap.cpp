/*
 * Builds a single card from a type number, keeps it fresh with timer loops and turns mouse events
 * on it into a callback or a tip. The constructor picks the view by type_ and fills it at once, so
 * any refresh loop already runs before show adds the view and its listeners to a container. From
 * then on changeGold or changeEggWidth rewrites the view from item_ or mapItem_ on each tick, and
 * a click passes the locked_ check before it reaches callback_. hide stops the loops and takes the
 * listeners off again.
 */
#include "me/view/panel/userface/UIBuildOpeCardMap.h"

#include <cstdlib>
#include <utility>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIHatchInfoAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIPerchInfoAlert.h"
#include "me/view/ui/operateView/chanchuUI.h"
#include "me/view/ui/operateView/fuhuaUI.h"
#include "me/view/ui/operateView/goumaiUI.h"
#include "me/view/ui/operateView/huifuxingUI.h"
#include "me/view/ui/operateView/jiaoguanUI.h"
#include "me/view/ui/operateView/jiasuUI.h"
#include "me/view/ui/operateView/jiesuoUI.h"
#include "me/view/ui/operateView/jishiUI.h"
#include "me/view/ui/operateView/jiuguanUI.h"
#include "me/view/ui/operateView/jixueUI.h"
#include "me/view/ui/operateView/juexingUI.h"
#include "me/view/ui/operateView/liansuoUI.h"
#include "me/view/ui/operateView/lianzhiUI.h"
#include "me/view/ui/operateView/lijiebangdanUI.h"
#include "me/view/ui/operateView/peiyuUI.h"
#include "me/view/ui/operateView/qianghuaUI.h"
#include "me/view/ui/operateView/shengjiUI.h"
#include "me/view/ui/operateView/shenshouUI.h"
#include "me/view/ui/operateView/shoujiUI.h"
#include "me/view/ui/operateView/shuomingUI.h"
#include "me/view/ui/operateView/tujianUI.h"
#include "me/view/ui/operateView/yidongUI.h"
#include "me/view/ui/operateView/zhongzhiUI.h"
#include "osvan/core/components/Image.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

namespace ov = me::view::ui::operateView;
using osvan::core::components::Component;
using osvan::core::components::Image;
using platform::events::MouseEvent;

namespace {
template <class T>
std::shared_ptr<osvan::core::components::View> make() {
    return Component::create<T>();
}

// The category frame or a picture, alone in its box.
void putImage(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& url) {
    // Emptying the box first keeps a second call from stacking images. The size is read from the
    // box once, at the time of the call.
    if (!box) return;
    box->removeAllChild();
    auto img = Component::create<Image>(url);
    img->setSize(box->width(), box->height());
    box->addChild(img);
}
}  // namespace

std::shared_ptr<UIBuildOpeCardMap> UIBuildOpeCardMap::getInstance(Building item, std::int32_t type,
                                                                  Callback callback, Pet mapItem) {
    return std::shared_ptr<UIBuildOpeCardMap>(
        new UIBuildOpeCardMap(std::move(item), type, std::move(callback), std::move(mapItem)));
}

UIBuildOpeCardMap::UIBuildOpeCardMap(Building item, std::int32_t type, Callback callback, Pet mapItem)
    : callback_(std::move(callback)), item_(std::move(item)), mapItem_(std::move(mapItem)), type_(type) {
    makeView();
    initCard();
}

UIBuildOpeCardMap::~UIBuildOpeCardMap() {
    // The loops are registered with this raw pointer, so a job left behind would call into a
    // destroyed object.
    App::clearJobsOf(this);
}

// Looks type_ up in the table and creates the matching view. A type without a row, such as 8, 16
// or 17, leaves cardView_ null: the card still exists and reports its type, but it draws nothing
// and takes no taps, so the other methods must allow for a missing view.
void UIBuildOpeCardMap::makeView() {
    using Factory = std::shared_ptr<osvan::core::components::View> (*)();
    // Types 7 and 23 share a view class; the name set below and the type given to the callback
    // tell them apart.
    static const std::pair<std::int32_t, Factory> kViews[] = {
        {1, make<ov::chanchuUI>},   {2, make<ov::jiasuUI>},      {3, make<ov::yidongUI>},
        {4, make<ov::shengjiUI>},   {5, make<ov::shuomingUI>},   {6, make<ov::goumaiUI>},
        {7, make<ov::zhongzhiUI>},  {9, make<ov::fuhuaUI>},      {10, make<ov::shenshouUI>},
        {11, make<ov::shoujiUI>},   {12, make<ov::peiyuUI>},     {13, make<ov::tujianUI>},
        {14, make<ov::jiuguanUI>},  {15, make<ov::jishiUI>},     {18, make<ov::lijiebangdanUI>},
        {19, make<ov::qianghuaUI>}, {20, make<ov::huifuxingUI>}, {21, make<ov::lianzhiUI>},
        {22, make<ov::jiaoguanUI>}, {23, make<ov::zhongzhiUI>},  {24, make<ov::juexingUI>},
        {25, make<ov::jixueUI>},    {26, make<ov::liansuoUI>},   {27, make<ov::jiesuoUI>},
    };
    for (const auto& [t, factory] : kViews)
        if (t == type_) {
            cardView_ = factory();
            // Scripts and guides find a card by its type.
            cardView_->setName("opeCard" + std::to_string(type_));
            return;
        }
}

void UIBuildOpeCardMap::initCard() {
    if (!cardView_ || !item_) return;
    const auto& record = item_->itemBuild();
    switch (type_) {
        case 1: {
            auto v = std::dynamic_pointer_cast<ov::chanchuUI>(cardView_);
            if (!v || !v->moneyBox) break;
            // The price belongs to obstacles alone; for another building, or one without a record,
            // the money box is hidden. The minus sign marks a cost: a formatted amount of "500"
            // reads "-500".
            const bool obstacle =
                record && record->subcategoryId == me::constant::SubCategoryIdConst::Obstacle;
            v->moneyBox->setVisible(obstacle);
            if (obstacle && v->txtMoney)
                v->txtMoney->setText("-" + fw::utils::Sutil::getHabitatTipChineseNum(
                                               static_cast<double>(fw::utils::Sutil::getGold(record->cost))));
            break;
        }
        case 5:
            isTip_ = true;
            break;
        case 9: {
            auto v = std::dynamic_pointer_cast<ov::fuhuaUI>(cardView_);
            if (!v || !mapItem_) break;
            putImage(v->bgBox, "png.common2.pet_lingdi_" + mapItem_->category);
            putImage(v->thumb, mapItem_->eggPicUrl());
            // The first call draws the countdown right away, since the loop's first tick comes a
            // second later. An egg with no time left starts no loop.
            if (mapItem_->eggTs > 0) {
                changeEggWidth();
                App::timer().doLoop(1000, this, &UIBuildOpeCardMap::changeEggWidth);
            } else {
                if (v->bar) v->bar->setVisible(false);
                if (v->progTxt) v->progTxt->setVisible(false);
            }
            break;
        }
        case 10: {
            auto v = std::dynamic_pointer_cast<ov::shenshouUI>(cardView_);
            if (!v || !mapItem_) break;
            putImage(v->bgBox, "png.common2.pet_lingdi_" + mapItem_->category);
            putImage(v->thumb, mapItem_->nowPicUrl());
            if (v->txtName) v->txtName->setText(mapItem_->name);
            if (v->txtLv) v->txtLv->setText(std::to_string(mapItem_->petLvl()));
            // The flag needs awakeState to be exactly 1, while breedImg shows for any nonzero
            // work_id. This card has no loop, so a later change in the pet shows only when
            // initCard runs again.
            if (v->awakeFlag) v->awakeFlag->setVisible(mapItem_->awakeState == 1);
            if (v->breedImg) v->breedImg->setVisible(mapItem_->work_id != 0);
            if (v->breedClip) v->breedClip->setVisible(false);
            break;
        }
        case 11: {
            auto v = std::dynamic_pointer_cast<ov::shoujiUI>(cardView_);
            if (v && v->txtMoney) v->txtMoney->setText(item_->gatheredGold());
            // The loop starts with the card, not with show. Showing the same card again after hide
            // does not resume it.
            App::timer().doLoop(1000, this, &UIBuildOpeCardMap::changeGold);
            break;
        }
        default:
            break;
    }
}

// Rewrites the amount on each tick and is the one place that lifts the lock set by a collect tap.
// After a tap at "350" the label reads "0" at once, but as long as gatheredGold still gives "350"
// the tick writes that back and the card stays locked; a reported "0" unlocks it.
void UIBuildOpeCardMap::changeGold() {
    auto v = std::dynamic_pointer_cast<ov::shoujiUI>(cardView_);
    if (!v || !v->txtMoney || !item_) return;
    const std::string gold = item_->gatheredGold();
    v->txtMoney->setText(gold);
    if (gold == "0") setTakesTaps(true);
}

void UIBuildOpeCardMap::changeEggWidth() {
    auto v = std::dynamic_pointer_cast<ov::fuhuaUI>(cardView_);
    if (!v || !mapItem_) return;
    if (mapItem_->eggTs > 0) {
        const double total = std::atof(mapItem_->hatching_time.c_str());
        if (v->bar) {
            v->bar->setVisible(true);
            // With a total of 200 and 50 left the bar stands at 1 - 50 / 200 = 0.75. atof gives 0
            // for text that is no number, and the bar then stays at 0 instead of dividing by zero.
            v->bar->setValue(total > 0 ? 1 - mapItem_->eggTs / total : 0);
        }
        if (v->progTxt) {
            v->progTxt->setVisible(true);
            v->progTxt->setText(fw::utils::Sutil::turnTimeToStr(mapItem_->eggTs));
        }
        return;
    }
    // The time has run out, so both parts are hidden and the loop is ended from inside its own
    // tick.
    if (v->bar) v->bar->setVisible(false);
    if (v->progTxt) v->progTxt->setVisible(false);
    App::timer().clearTimer(this, &UIBuildOpeCardMap::changeEggWidth);
}

void UIBuildOpeCardMap::show(platform::display::DisplayObjectContainer* container) {
    isShown_ = true;
    if (!cardView_ || !container) return;
    cardView_->addEventListener(MouseEvent::CLICK, this, &UIBuildOpeCardMap::onMenuBtnClicked);
    cardView_->addEventListener(MouseEvent::MOUSE_DOWN, this, &UIBuildOpeCardMap::mouseDownHandle);
    container->addChild(cardView_);
}

// Stops the loops first, then removes the listeners, then takes the view from its parent.
// cardView_ itself is kept, and the parent check covers a card that was never added to a
// container.
void UIBuildOpeCardMap::hide() {
    beforeHide();
    if (cardView_) {
        cardView_->removeEventListener(MouseEvent::CLICK, this, &UIBuildOpeCardMap::onMenuBtnClicked);
        cardView_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &UIBuildOpeCardMap::mouseDownHandle);
        if (cardView_->parent()) cardView_->parent()->removeChild(cardView_.get());
    }
    isShown_ = false;
}

void UIBuildOpeCardMap::beforeHide() {
    // Both loops are cleared without asking for the type, so a loop added to initCard needs its
    // own line here.
    App::timer().clearTimer(this, &UIBuildOpeCardMap::changeGold);
    App::timer().clearTimer(this, &UIBuildOpeCardMap::changeEggWidth);
}

bool UIBuildOpeCardMap::takesTaps() const {
    return cardView_ && !locked_;
}

void UIBuildOpeCardMap::setTakesTaps(bool on) {
    if (!cardView_) return;
    // A locked card still holds its taps (they are ignored): one let through would land on the
    // building under it.
    locked_ = !on;
}

void UIBuildOpeCardMap::onMenuBtnClicked(MouseEvent&) {
    if (!takesTaps()) return;
    if (type_ == 11) {
        auto v = std::dynamic_pointer_cast<ov::shoujiUI>(cardView_);
        // A label of "0" means there is nothing to collect: the callback is skipped and the card
        // is not locked.
        if (!v || !v->txtMoney || v->txtMoney->text() == "0") return;
        // Label and lock change before the callback runs, so a second tap during the collect is
        // refused at the top of this method.
        v->txtMoney->setText("0");
        setTakesTaps(false);
    }
    if (callback_) callback_(item_, type_, mapItem_);
}

void UIBuildOpeCardMap::mouseDownHandle(MouseEvent&) {
    if (!isTip_ || !item_ || !item_->itemBuild()) return;
    namespace ua = me::view::panel::alert::useAlert;
    const auto& record = *item_->itemBuild();
    // The group is tested before the subcategory, so a habitat gets its own tip whatever its
    // subcategory. The press replaces the tip held in normalTip_.
    if (record.groupType == me::constant::GroupTypeConst::Habitat)
        normalTip_ = ua::UIPerchInfoAlert::show(record);
    else if (record.subcategoryId == me::constant::SubCategoryIdConst::Hatchery)
        normalTip_ =
            ua::UIHatchInfoAlert::show(record.name, std::to_string(record.buildSpace()), record.help);
    else
        normalTip_ = ua::UIInfoTipAlert::show(record.help);
}

}  // namespace me::view::panel::userface
