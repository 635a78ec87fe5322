#include "me/view/panel/map/UIPetBreedMap.h"

#include "fw/utils/PositionUtil.h"
#include "me/events/map/EventBreedPanel.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/BreedRules.h"
#include "me/view/panel/map/UIPeiyuLishiAlert.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::map {

using me::events::map::EventBreedPanel;
using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr const char* kChooseTwo = "请先选择两只神兽！";
constexpr const char* kLevelTooLow = "等级不足4级，不能交配";
}  // namespace

std::shared_ptr<UIPetBreedMap> UIPetBreedMap::getInstance() {
    static const auto instance = Component::create<UIPetBreedMap>();
    return instance;
}

void UIPetBreedMap::initialize() {
    peiyujiemian1UI::initialize();
    if (!rewardList) return;
    rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
        const auto& pet = shown_[static_cast<std::size_t>(index)];
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("nameLabel")))
            l->setText(pet->name);
        if (auto badge = std::dynamic_pointer_cast<Image>(cell->getChildByName("specialImage")))
            badge->setSkin("png.common2.pet_peiyu" + pet->category);
        if (auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("showBox"))) {
            box->removeAllChild();
            auto egg = Component::create<Image>(pet->eggPicUrl());
            egg->setWidth(48);
            egg->setHeight(48);
            box->addChild(egg);
        }
        if (auto mark = cell->getChildByName("levelUpEff")) {
            const auto& a1 = slots_[0].pet;
            const auto& a2 = slots_[1].pet;
            mark->setVisible(a1 && a2 && BreedRules::marksLevelUp(*a1, *a2, *pet));
        }
    });
}

void UIPetBreedMap::fillPanel(const std::vector<Pet>& pets, const Building& building) {
    breedBuild_ = building;
    if (okBtn) okBtn->setDisabled(false);
    if (LastBreedBtn) LastBreedBtn->setDisabled(false);
    const auto& record = building ? building->itemBuild() : nullptr;
    dragons_ = record ? BreedRules::eligibleParents(pets, record->Attribute(), record->petCategory())
                      : std::vector<Pet>{};
    if (tsTXT) tsTXT->setText("00:00:00");
    clearSlot(0);
    clearSlot(1);
    slotCheck();
    canMakeArr_.clear();
    shown_.clear();
    if (rewardList) {
        rewardList->setArray({});
        rewardList->setVisible(false);
    }
}

void UIPetBreedMap::initFillDragon(const Pet& first, const Pet& second) {
    if (first) putIntoSlot(0, first);
    if (second) putIntoSlot(1, second);
}

void UIPetBreedMap::choose(int slot, const Pet& pet) {
    if (!pet) return;
    if (pet->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS) {
        alert::useAlert::UIWarnMsgPopup::show(kLevelTooLow);
        return;
    }
    putIntoSlot(slot == 2 ? 1 : 0, pet);
}

void UIPetBreedMap::initHistoryBreed(const Value& records) {
    UIPeiyuLishiAlert::show(records);
}

void UIPetBreedMap::breedFailed() {
    if (okBtn) okBtn->setDisabled(!canMake());
}

bool UIPetBreedMap::canMake() const {
    return slots_[0].pet && slots_[1].pet && slots_[0].pet != slots_[1].pet;
}

std::string UIPetBreedMap::petListString() const {
    return BreedRules::petListString(canMakeArr_);
}

void UIPetBreedMap::clearSlot(int index) {
    auto& s = slots_[static_cast<std::size_t>(index)];
    if (s.figure) {
        s.figure->dispose();
        if (s.figure->parent()) s.figure->parent()->removeChild(s.figure.get());
    }
    s.figure.reset();
    s.pet.reset();
    const auto& name = index == 0 ? petOneName : petTwoName;
    const auto& placeholder = index == 0 ? leftImg1 : rightImg2;
    if (name) name->setText("");
    if (placeholder) placeholder->setVisible(true);
}

void UIPetBreedMap::putIntoSlot(int index, const Pet& pet) {
    clearSlot(index);
    auto& s = slots_[static_cast<std::size_t>(index)];
    s.pet = pet;
    const auto& thumb = index == 0 ? thumb1 : thumb2;
    if (thumb) {
        s.figure =
            std::make_shared<DragonMove>(pet->nowSwfUrl(), pet->nowSwfClassStr(), DragonMove::STATE_STAND);
        s.figure->start();
        if (index == 0) s.figure->setScaleX(-1);
        thumb->addChild(s.figure);
        fw::utils::PositionUtil::putDragonMoveCenter(*s.figure, thumb.get());
    }
    if (const auto& name = index == 0 ? petOneName : petTwoName) name->setText(pet->name);
    if (const auto& placeholder = index == 0 ? leftImg1 : rightImg2) placeholder->setVisible(false);
    slotCheck();
}

void UIPetBreedMap::slotCheck() {
    if (!canMake()) {
        if (okBtn) okBtn->setDisabled(true);
        return;
    }
    if (okBtn) okBtn->setDisabled(false);
    const auto& a = *slots_[0].pet;
    const auto& b = *slots_[1].pet;
    if (tsTXT) tsTXT->setText(BreedRules::breedingTime(&a, &b));
    canMakeArr_ = BreedRules::getPairPetInfo(a, b);
    shown_ = BreedRules::shownCandidates(a, b, canMakeArr_);
    if (rewardList) {
        rewardList->setArray(std::vector<Value>(shown_.size(), Value(0)));
        rewardList->setVisible(true);
    }
}

void UIPetBreedMap::openPicker(int slot) {
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    UIPetBreedListAlert::show(
        [weak, slot](const Pet& pet) {
            if (auto self = weak.lock()) self->choose(slot, pet);
        },
        slot, dragons_, slots_[0].pet, slots_[1].pet, true);
}

void UIPetBreedMap::beforeHide() {
    clearSlot(0);
    clearSlot(1);
    peiyujiemian1UI::beforeHide();
}

void UIPetBreedMap::registListeners() {
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

void UIPetBreedMap::distroyListeners() {
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

void UIPetBreedMap::press(const std::string& control) {
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b && b->name() == control && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIPetBreedMap::onClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeBtn && target == closeBtn.get()) {
        runCallbackWith(EventBreedPanel::close_btn, Value::array());
    } else if (okBtn && target == okBtn.get()) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return;
        }
        okBtn->setDisabled(true);
        runCallbackWith(EventBreedPanel::ensure_btn, Value::array({petListString()}));
    } else if (LastBreedBtn && target == LastBreedBtn.get()) {
        LastBreedBtn->setDisabled(true);
        runCallbackWith(EventBreedPanel::lastBreedInfo_click, Value::array());
    } else if (lishiBtn && target == lishiBtn.get()) {
        runCallbackWith(EventBreedPanel::historyBreedInfo_click, Value::array());
    } else if (hitMC1 && target == hitMC1.get()) {
        openPicker(1);
    } else if (hitMC2 && target == hitMC2.get()) {
        openPicker(2);
    }
}

}  // namespace me::view::panel::map
