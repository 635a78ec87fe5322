/*
 * Shows what a gift item contains, one list cell per entry. show stores the callback, fills the
 * list through setMessage and only then opens the popup. The list rows carry bare indexes, and
 * renderCell uses them to read entries_, so entries_ has to be in place before the rows are set. A
 * tap beside the content closes the popup and runs the callback.
 */
#include "me/view/panel/active/UICDKRewardDetailAlert.h"

#include <algorithm>

#include "URI.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/kvb/TweenUtil.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::active {

using me::constant::ItemIdConst;
using me::model::vo::map::MapItem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

std::shared_ptr<UICDKRewardDetailAlert> UICDKRewardDetailAlert::getInstance() {
    static const auto instance = Component::create<UICDKRewardDetailAlert>();
    return instance;
}

// Since there is one instance, a new call replaces the callback and contents of the previous one.
// Without a parent the popup goes into the alert layer.
std::shared_ptr<UICDKRewardDetailAlert> UICDKRewardDetailAlert::show(
    const std::string& itemId, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    p->setMessage(itemId);
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

// Works out label and picture by kind. The currencies and the breeding stone come first because
// their label is the count plus a fixed word; other contents show their own name without a count.
UICDKRewardDetailAlert::Shown UICDKRewardDetailAlert::shownOf(const MapItem& c) {
    const std::string n = fw::utils::Sutil::getHabitatTipChineseNum(c.count);
    if (c.id == ItemIdConst::Gold) return {n + "金币", URI::picUrl() + "gameitem/80001_bag_1.png"};
    if (c.id == ItemIdConst::Cash) return {n + "钻石", URI::picUrl() + "gameitem/80021_bag_5.png"};
    if (c.id == ItemIdConst::Food) return {n + "食物", URI::picUrl() + "gameitem/80011_bag_1.png"};
    if (c.id == ItemIdConst::YuanBao) return {n + "元宝", URI::picUrl() + "gameitem/yuanbao2.png"};
    if (c.id == ItemIdConst::AccelerateBreedStone)
        return {n + "培育石", URI::picUrl() + "stone/45101_cultivate_1.png"};
    // Pets are recognised by type, so they never reach the game item lookup below. Their egg
    // picture is drawn at 0.7 of its size.
    if (const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(&c))
        return {c.name, pet->eggPicUrl(), 0.7};
    // An id the catalogue does not know keeps its name and gets an empty picture, which renderCell
    // leaves out.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(c.id);
    return {c.name, item ? item->picUrl() : std::string()};
}

void UICDKRewardDetailAlert::initialize() {
    shoudanChoujiangJieguoUI::initialize();
    // The resting place is noted before any tween has moved the arrow; stopArrow puts it back
    // there.
    if (img_huadongjiantou) arrowX_ = img_huadongjiantou->x();
    if (resultList)
        resultList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, Handler::arg<int>(a, 1));
        });
}

// Killing the tween leaves the arrow wherever it was, so its x is reset. Otherwise the next tween
// would start from a shifted place.
void UICDKRewardDetailAlert::stopArrow() {
    if (arrow_) arrow_->kill();
    arrow_.reset();
    if (img_huadongjiantou) img_huadongjiantou->setX(arrowX_);
}

// Replaces the contents. The old arrow tween and rows go first, so no row of the previous gift
// remains while entries_ changes. An unknown item gives an empty list.
void UICDKRewardDetailAlert::setMessage(const std::string& itemId) {
    stopArrow();
    if (resultList) {
        resultList->stopTween();
        resultList->setArray({});
    }
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId);
    entries_ = item ? item->getItems() : std::vector<std::shared_ptr<MapItem>>{};
    const bool many = entries_.size() > 3;
    // At least one column is kept even for an empty gift: 0 or 1 entries give 1 column, 2 give 2,
    // and 3 or more give 3.
    if (resultList)
        resultList->setRepeatX(many ? 3 : static_cast<int>(std::max<std::size_t>(1, entries_.size())));
    if (moveEffectBox) moveEffectBox->setVisible(many);
    if (many && img_huadongjiantou)
        arrow_ = fw::utils::kvb::TweenUtil::tweenPosition(img_huadongjiantou, 0.5, 15, 0);
    if (resultList) {
        resultList->setStartIndex(0);
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        resultList->setArray(rows);
        // Centres the columns in use: three or more take 3 x 146 - 10 = 428, so in a box 600 wide
        // the list starts at (600 - 428) / 2 = 86. A box that is too narrow gives 0 and not a
        // negative x.
        const double shown = std::min<std::size_t>(entries_.size(), 3) * 146.0 - 10;
        if (contentBox) resultList->setX(std::max(0.0, (contentBox->width() - shown) / 2));
    }
}

// The cell is emptied before the index is checked, so a reused cell with no entry behind it ends
// up blank.
void UICDKRewardDetailAlert::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"));
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const Shown s = shownOf(*entries_[static_cast<std::size_t>(index)]);
    if (name) name->setText(s.name);
    if (!holder || s.picture.empty()) return;
    auto picture = Component::create<Image>(s.picture);
    picture->setMouseEnabled(false);
    picture->setScaleX(s.scale);
    picture->setScaleY(s.scale);
    // The offset uses the scaled size: a picture 100 wide at 0.7 in a holder 130 wide sits at (130
    // - 70) / 2 = 30.
    picture->setX((holder->width() - picture->width() * s.scale) / 2);
    picture->setY((holder->height() - picture->height() * s.scale) / 2);
    holder->addChild(picture);
}

// The content box lies over the background, so a hit on the background alone is not enough and
// taps on the box are turned away.
void UICDKRewardDetailAlert::tapAt(double stageX, double stageY) {
    if (!isShown() || !visible()) return;
    if (!bgImg || !bgImg->hitTestPoint(stageX, stageY)) return;
    if (contentBox && contentBox->hitTestPoint(stageX, stageY)) return;
    // The popup is hidden first, so the callback runs with it already closed. Hiding it in another
    // way does not run the callback.
    hide();
    if (callback_) callback_();
}

void UICDKRewardDetailAlert::onTap(MouseEvent& e) {
    tapAt(e.stageX, e.stageY);
}

void UICDKRewardDetailAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UICDKRewardDetailAlert::onTap);
}

void UICDKRewardDetailAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UICDKRewardDetailAlert::onTap);
}

// Ends the arrow tween, which would otherwise go on moving a hidden picture.
void UICDKRewardDetailAlert::afterHide() {
    stopArrow();
}

}  // namespace me::view::panel::active
