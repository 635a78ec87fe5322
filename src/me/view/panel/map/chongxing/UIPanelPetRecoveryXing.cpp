/*
 * Lets the player pick a pet and a restore stone and raises an event with the stone id; the stars
 * themselves are not changed here. fillPanel or fillWith sorts the pets into the list, and a
 * selected row leads to selectPet, which fills the panel. tapPlay and tapStone check the pair
 * before useProtectedStone is raised through the panel's callback. The result comes back in
 * OnRecoverPetStarSuccCallBack, which plays the effect and rebuilds the stone rows. pet_ and
 * selcetIndex_ are the shared state: the row renderers and the button checks both read them.
 */
#include "me/view/panel/map/chongxing/UIPanelPetRecoveryXing.h"

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/controller/command/map/CmdPetRecover.h"
#include "me/controller/command/map/CmdPetStrengthen.h"
#include "me/events/map/EventPetStrong.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/map/ElementClips.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenChooseAlert.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenRuleAlert.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenUseStoneAlert.h"
#include "osvan/core/components/CheckBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::map::chongxing {

using me::controller::command::map::CmdPetRecover;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::module::map::pet::DragonMove;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kCellPicture = 64;
// The restore effect's length: the stars are shown again at its end.
constexpr double kRecoverEffectMs = 1000;

// Null widgets are passed over, so callers need no check of their own.
void showIf(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setVisible(v);
}
}  // namespace

std::shared_ptr<UIPanelPetRecoveryXing> UIPanelPetRecoveryXing::getInstance() {
    // The static pointer keeps the panel until the program ends, so the pet, the lists and the
    // ticked row outlive a hide.
    static const auto instance = Component::create<UIPanelPetRecoveryXing>();
    return instance;
}

void UIPanelPetRecoveryXing::initialize() {
    fuyuanxingUI::initialize();
    if (petList) {
        petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            const auto bg = std::dynamic_pointer_cast<Box>(cell->getChildByName("bgBox"));
            const auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
            if (bg) bg->removeAllChild();
            // A row without a pet is emptied, so a cell used before for another pet does not keep
            // its picture. The sign is tested first because a cast of -1 to size_t gives a huge
            // number.
            if (i < 0 || static_cast<std::size_t>(i) >= dragonArr_.size()) {
                if (holder) holder->removeAllChild();
                return;
            }
            const auto& pet = dragonArr_[static_cast<std::size_t>(i)];
            if (bg) {
                auto frame =
                    Component::create<Image>(std::string("png.common2.pet_touxiang_30") + pet->category);
                frame->setWidth(bg->width());
                frame->setHeight(bg->height());
                bg->addChild(frame);
            }
            putCentredPicture(holder, pet->nowPicUrl(), kCellPicture);
            // The chosen pet is opaque and the others are dimmed. Pointers are compared, so pet_
            // has to be the very object in dragonArr_ for its row to stand out.
            cell->setAlpha(pet == pet_ ? 1.0 : 0.75);
        });
        petList->selectHandler =
            Handler::make([this](const HandlerArgs& a) { selectPet(Handler::arg<int>(a, 0)); });
    }
    if (selcetList) {
        selcetList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            const bool in = i >= 0 && static_cast<std::size_t>(i) < rows_.size();
            if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("labelstatic")))
                l->setText(in ? rows_[static_cast<std::size_t>(i)].name : std::string());
            if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("labelNum")))
                l->setText(in ? "数量:" + std::to_string(rows_[static_cast<std::size_t>(i)].curNum)
                              : std::string());
            // The tick is drawn from selcetIndex_ and not from the box's own state, so one row at
            // most shows as ticked.
            if (auto tick = std::dynamic_pointer_cast<osvan::core::components::CheckBox>(
                    cell->getChildByName("checkbtn")))
                tick->setSelected(in && i == selcetIndex_);
        });
        selcetList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            // Other mouse event types reach this handler too; a click alone ticks the row.
            if (e && e->type() == MouseEvent::CLICK) tickStone(Handler::arg<int>(a, 1));
        });
    }
}

void UIPanelPetRecoveryXing::initComponent(const std::optional<std::string>& name) {
    fuyuanxingUI::initComponent(name);
    intSelcetList();
}

// Builds one row for each stone id that has a stone record, in the order of sortedStoneIds. Ids
// without a record are skipped, so a row number counts in rows_ and not in the id list: with ids
// A, B, C and no record for B, row 1 is C.
void UIPanelPetRecoveryXing::intSelcetList() {
    selcetIndex_ = -1;
    rows_.clear();
    for (const auto& id : CmdPetRecover::sortedStoneIds()) {
        const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
        if (!stone) continue;
        rows_.push_back({id, stone->name, CmdPetRecover::ownedCount(id)});
    }
    if (!selcetList) return;
    platform::data::ValueArray indices;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        indices.emplace_back(static_cast<double>(i));
    // The array holds row numbers only, so it can be equal before and after a restore although the
    // counts differ. Going through an empty array makes the second call a real change of content.
    selcetList->setArray({});
    selcetList->setArray(indices);
}

// A row outside the list is ignored. Tapping the ticked row again leaves it ticked; the tick moves
// only to another row or goes when the list is rebuilt.
void UIPanelPetRecoveryXing::tickStone(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
    selcetIndex_ = row;
    if (selcetList) selcetList->refresh();
}

// Empties what is shown but leaves pet_, the pet list and the ticked stone alone. selectPet sets
// pet_ before it calls this, so resetting pet_ here would break it.
void UIPanelPetRecoveryXing::clearPanel() {
    // A restore effect still running would otherwise end in showStars and bring the stars back
    // onto the cleared panel.
    App::timer().clearTimer(this, &UIPanelPetRecoveryXing::afterRecoverEffect);
    for (const auto& e : {recoverEffect, winEffect, loseEffect, effectClip1}) {
        showIf(e, false);
        if (e) e->setIsAttemptContinuePlay(false);
    }
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) holder->removeAllChild();
    showIf(infoBox, false);
    if (gailvTXT) gailvTXT->setText("");
    if (txtName) txtName->setText("");
    if (lvTXT) lvTXT->setLabels("0");
    showIf(element1, false);
    showIf(element2, false);
    showIf(star1, false);
}

void UIPanelPetRecoveryXing::fillPanel() {
    pet_.reset();
    clearPanel();
    const auto& user = UserProxy::getInstance().user();
    if (cashTXT) cashTXT->setText(std::to_string(user ? user->cash() : 0));
    showList(UIPanelPetStrengthen::islandStarUpPets());
    // The warning below is for a player with no fitting pet. Whichever button answers it, the
    // panel raises close_btn.
    if (!dragonArr_.empty()) return;
    // The popup's callback holds the panel weakly, so it neither keeps the panel alive nor runs on
    // a dead one.
    std::weak_ptr<UIPanelPetRecoveryXing> weak =
        std::static_pointer_cast<UIPanelPetRecoveryXing>(sharedFromThis());
    UIWarnMsgPopup::show("您当前没有15级及以上的神兽，抓紧时间去培养吧～", [weak](const std::string&) {
        if (auto self = weak.lock())
            self->runCallbackWith(me::events::map::EventPetStrong::close_btn, Value::array());
    });
}

// Shows a given set of pets instead of the island's. Unlike fillPanel it leaves the cash text as
// it is and gives no warning when the set is empty.
void UIPanelPetRecoveryXing::fillWith(std::vector<Pet> pets) {
    pet_.reset();
    clearPanel();
    showList(UIPanelPetStrengthen::sortedForStarUp(std::move(pets)));
}

void UIPanelPetRecoveryXing::showList(std::vector<Pet> pets) {
    dragonArr_ = std::move(pets);
    if (!petList) return;
    petList->stopTween();
    // With -1 first, selecting row 0 below is a change even when row 0 was selected before. A
    // selectPet call with -1 does nothing, thanks to its range check.
    petList->setSelectedIndex(-1);
    platform::data::ValueArray indices;
    for (std::size_t i = 0; i < dragonArr_.size(); ++i)
        indices.emplace_back(static_cast<double>(i));
    petList->setArray(indices);
    petList->scrollTo(0);
    if (!dragonArr_.empty()) petList->setSelectedIndex(0);
}

// gailvTXT carries the highest star reached, not the present one: with currStar 5 and maxStar 9,
// star1 shows 5 and the text reads "9星".
void UIPanelPetRecoveryXing::showStars() {
    if (!pet_) return;
    if (star1) {
        star1->setVisible(true);
        star1->setValue(pet_->currStar);
    }
    if (gailvTXT) gailvTXT->setText(std::to_string(pet_->maxStar) + "星");
}

void UIPanelPetRecoveryXing::selectPet(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dragonArr_.size()) return;
    pet_ = dragonArr_[static_cast<std::size_t>(index)];
    // Has to run before the new figure is made, since it disposes figure_, empties the holder and
    // hides infoBox.
    clearPanel();
    showIf(infoBox, true);
    if (holder) {
        figure_ =
            std::make_shared<DragonMove>(pet_->nowSwfUrl(), pet_->nowSwfClassStr(), DragonMove::STATE_STAND);
        figure_->start();
        holder->addChild(figure_);
        figure_->fitToFrame(holder.get());
    }
    showStars();
    if (txtName) txtName->setText(pet_->name);
    if (lvTXT) lvTXT->setLabels(std::to_string(pet_->petLvl()));
    showElementClips(*pet_, element1, element2);
    // The rows are drawn again because their dimming depends on pet_, which has just changed.
    if (petList) petList->refresh();
}

void UIPanelPetRecoveryXing::tapPlay() {
    if (!pet_) return void(UIWarnMsgPopup::show("还未选择神兽!"));
    if (selcetIndex_ < 0 || static_cast<std::size_t>(selcetIndex_) >= rows_.size())
        return void(UIWarnMsgPopup::show("还未选择要使用的复原石!"));
    // The id is copied out of the row: rows_ can be rebuilt while the question is open, and the
    // same index could then mean another stone.
    const std::string id = rows_[static_cast<std::size_t>(selcetIndex_)].id;
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
    if (!stone) return;
    // The count is read afresh, as the row's curNum dates from the last time the list was built.
    if (CmdPetRecover::ownedCount(id) <= 0)
        return void(UIWarnMsgPopup::show("复原石不足，赶快去参与每日充值返利活动来获取吧～～"));
    if (!CmdPetRecover::stoneFits(*pet_, stone->data1))
        return void(UIWarnMsgPopup::show("当前神兽不满足使用" + stone->name + "的条件！"));
    std::weak_ptr<UIPanelPetRecoveryXing> weak =
        std::static_pointer_cast<UIPanelPetRecoveryXing>(sharedFromThis());
    UIQuerryMsgPopup::show("确定使用" + stone->name + "，来恢复星级吗？", [weak,
                                                                           id](const std::string& button) {
        auto self = weak.lock();
        // Any answer but OK drops the request. The event carries the stone id alone, without the
        // pet.
        if (!self || button != UIQuerryMsgPopup::okBtn) return;
        self->runCallbackWith(me::events::map::EventPetStrong::useProtectedStone, Value::array({Value(id)}));
    });
}

void UIPanelPetRecoveryXing::tapStone() {
    if (!pet_) return void(UIWarnMsgPopup::show("还未选择神兽!"));
    if (pet_->petLvl() < PetVo::LVL_THIRD_CLS)
        return void(UIWarnMsgPopup::show("当前神兽的等阶不足，未达到冲星条件!"));
    // With a top star of 16, a pet at 15 passes and one at 16 is refused.
    if (pet_->currStar >= me::controller::command::map::CmdPetStrengthen::kTopStar)
        return void(UIWarnMsgPopup::show("当前神兽的强化星级已经达到顶级，无法再继续进行冲星!"));
    std::weak_ptr<UIPanelPetRecoveryXing> weak =
        std::static_pointer_cast<UIPanelPetRecoveryXing>(sharedFromThis());
    // Unlike tapPlay, no further question is asked here: the stone id from the popup goes straight
    // into the event.
    UIPanelPetStrengthenUseStoneAlert::show(pet_, [weak](const std::string& stoneId) {
        if (auto self = weak.lock())
            self->runCallbackWith(me::events::map::EventPetStrong::useProtectedStone,
                                  Value::array({Value(stoneId)}));
    });
}

void UIPanelPetRecoveryXing::OnRecoverPetStarSuccCallBack(const Pet& pet) {
    pet_ = pet;
    // A second restore within the first one's effect starts the full 1000 ms again instead of
    // being cut short by the older timer.
    App::timer().clearTimer(this, &UIPanelPetRecoveryXing::afterRecoverEffect);
    if (recoverEffect) {
        recoverEffect->setVisible(true);
        recoverEffect->setIsAttemptGotoAndPlay("");
        App::timer().doOnce(kRecoverEffectMs, this, &UIPanelPetRecoveryXing::afterRecoverEffect);
    } else {
        // Without an effect to wait for, the new stars are shown at once.
        showStars();
    }
    // Reads the counts again after the stone was used; the next use needs a new tick.
    intSelcetList();
}

void UIPanelPetRecoveryXing::afterRecoverEffect() {
    if (recoverEffect) {
        recoverEffect->setVisible(false);
        recoverEffect->setIsAttemptContinuePlay(false);
    }
    showStars();
}

void UIPanelPetRecoveryXing::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetRecoveryXing::onTap);
}

void UIPanelPetRecoveryXing::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetRecoveryXing::onTap);
}

void UIPanelPetRecoveryXing::afterHide() {
    fuyuanxingUI::afterHide();
    // Stops the effect timer and frees the figure of the hidden panel. pet_ stays set until the
    // next fill.
    clearPanel();
}

void UIPanelPetRecoveryXing::onTap(MouseEvent& e) {
    using E = me::events::map::EventPetStrong;
    // Climbs from the clicked object towards the panel, so a click on a label or picture inside a
    // button still finds the button's name. A target that is no display object gives null and ends
    // the loop at once.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "selectBtn") {
            std::weak_ptr<UIPanelPetRecoveryXing> weak =
                std::static_pointer_cast<UIPanelPetRecoveryXing>(sharedFromThis());
            UIPanelPetStrengthenChooseAlert::show([weak](const std::vector<Pet>& pets) {
                if (auto self = weak.lock()) self->fillWith(pets);
            });
            return;
        }
        if (name == "ruleBtn") return void(UIPanelPetStrengthenRuleAlert::show());
        if (name == "shopBtn") return runCallbackWith(E::shop_btn, Value::array());
        if (name == "btnClose") return runCallbackWith(E::close_btn, Value::array());
        if (name == "playBtn") return tapPlay();
        if (name == "stoneBtn") return tapStone();
    }
}

}  // namespace me::view::panel::map::chongxing
