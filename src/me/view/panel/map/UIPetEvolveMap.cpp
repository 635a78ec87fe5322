/*
 * Drives the evolution panel from opening to reply. fillPanel clears the old state, lets take
 * store the pet, the sorted duplicates and the cost, and then draws from those members, so the
 * order of these calls matters. A tap passes through onClick to onEvolve, which either warns,
 * prompts for gold or sends the evolve callback and sets waiting_. The answer comes back through
 * completedEvolvedCallBack or evolveFailed, which both end the wait. The two figures are owned
 * here and have to be disposed before new ones are shown.
 */
#include "me/view/panel/map/UIPetEvolveMap.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/PositionUtil.h"
#include "me/events/map/EventPetEvolveMap.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Image.h"
#include "platform/data/Value.h"

namespace me::view::panel::map {

using me::events::map::EventPetEvolveMap;
using me::model::vo::PetVo;
using me::module::map::pet::DragonMove;
using me::view::panel::novice::UINovice;
using osvan::core::components::Component;
using osvan::core::components::Image;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Difference between the formula at the next level and at the current one: 132 at level 11 and 120
// at level 10 give "+12". The first operand is widened so that the subtraction runs in 64 bits.
std::string gain(double base, std::int32_t level) {
    return "+" + std::to_string(std::int64_t{PetVo::getAttributeNumByFormula(base, level + 1)} -
                                PetVo::getAttributeNumByFormula(base, level));
}

// A cost that is no object or has no gold entry counts as 0, so both the label and the payment
// check get a number.
double goldOf(const Value& cost) {
    return cost.isObject() && cost.has("gold") ? cost["gold"].toNumber() : 0;
}
}  // namespace

// Created on the first call and held by the static pointer for the rest of the run.
std::shared_ptr<UIPetEvolveMap> UIPetEvolveMap::getInstance() {
    static const auto instance = Component::create<UIPetEvolveMap>();
    return instance;
}

// The stage is clamped to 1..5 before it indexes the five numerals: stage 3 reads numerals[2],
// "三", while 0 falls back to "一" and 7 to "五".
std::string UIPetEvolveMap::needDuplicateText(const PetVo& pet) {
    static const char* const numerals[] = {"一", "二", "三", "四", "五"};
    const std::int32_t stage = std::clamp(pet.nowCls(), 1, 5);
    return std::string("进化需要一只") + numerals[stage - 1] + "阶" + pet.name + ",抓紧时间去孵化吧!";
}

// Leaves pet_ and waiting_ alone; fillPanel sets both right afterwards. The evolve button stays
// disabled until a pet has been filled in.
void UIPetEvolveMap::clear() {
    cost_ = Value::object();
    for (const auto& effect : {effectClip, sucEffectClip, btnEffect})
        if (effect) effect->setVisible(false);
    if (btnEvolve) btnEvolve->setDisabled(true);
    disposeFigures();
    if (defaultImage) defaultImage->setVisible(false);
    if (selectPetHeadBox) selectPetHeadBox->removeAllChild();
    for (const auto& label :
         {atkTXT, defTXT, hpTXT, speedTXT, extraAtkTXT, extraDefTXT, extraHpTXT, extraSpeedTXT})
        if (label) label->setText("");
    if (costGoldTf) costGoldTf->setText("0");
    assistant_.reset();
    candidates_.clear();
}

void UIPetEvolveMap::take(const Pet& pet, const Pets& candidates) {
    pet_ = pet;
    candidates_ = candidates;
    // Lowest level first, so front() is the cheapest duplicate to give up; equal levels keep the
    // caller's order. Levels 7, 3, 5 become 3, 5, 7. The entries are dereferenced and must not be
    // null.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Pet& a, const Pet& b) { return a->petLvl() < b->petLvl(); });
    cost_ =
        pet ? me::model::proxy::GameProxy::getInstance().getEvolveCostData(pet->nowCls()) : Value::object();
}

// Requires a non-null pet_; both callers return early without one.
void UIPetEvolveMap::showStats() {
    if (atkTXT) atkTXT->setText(std::to_string(pet_->getAtk()));
    if (speedTXT) speedTXT->setText(std::to_string(pet_->getSpeed()));
    if (defTXT) defTXT->setText(std::to_string(pet_->getDef()));
    if (hpTXT) hpTXT->setText(std::to_string(pet_->getHP()));
}

void UIPetEvolveMap::fillPanel(const Pet& pet, const Pets& candidates) {
    clear();
    waiting_ = false;
    take(pet, candidates);
    // Without a pet the panel stays as clear left it, with the button locked.
    if (!pet_) return;
    if (petShow) petShow->setSkin("png.common2.pet_touxiang_30" + pet_->category);
    if (defaultImage) defaultImage->setVisible(true);
    showStats();
    // With no duplicate the gains stay blank, yet the button is still enabled below: the tap then
    // explains which pet is needed.
    if (!candidates_.empty()) {
        assistant_ = candidates_.front();
        if (selectPetHeadBox) {
            auto head = Component::create<Image>(pet_->nowPicUrl());
            head->setWidth(selectPetHeadBox->width());
            head->setHeight(selectPetHeadBox->height());
            selectPetHeadBox->addChild(head);
        }
        const std::int32_t level = pet_->petLvl();
        if (extraAtkTXT) extraAtkTXT->setText(gain(pet_->attack, level));
        if (extraDefTXT) extraDefTXT->setText(gain(pet_->defense, level));
        if (extraHpTXT) extraHpTXT->setText(gain(pet_->hp, level));
        if (extraSpeedTXT) extraSpeedTXT->setText(gain(pet_->speed, level));
    }
    // A NaN or infinite cost is shown as 0, since it has no integer value to convert to.
    if (costGoldTf && cost_.has("gold"))
        costGoldTf->setText(
            std::to_string(platform::data::Value(std::isfinite(goldOf(cost_)) ? goldOf(cost_) : 0).toInt()));
    showFigure(thumb1);
    if (btnEffect) btnEffect->setVisible(true);
    if (btnEvolve) btnEvolve->setDisabled(false);
}

void UIPetEvolveMap::completedEvolvedCallBack(const Pet& pet, const Pets& candidates) {
    waiting_ = false;
    if (effectClip) effectClip->setVisible(true);
    take(pet, candidates);
    disposeFigures();
    if (effectClip) effectClip->setVisible(false);
    // Runs before the null check, so the guide moves on even when the reply carries no pet.
    if (UINovice::num == UINovice::PetJinhua4) UINovice::continuePlay();
    // The success show: the new stats and figure; a further evolution needs a new opening.
    for (const auto& label :
         {atkTXT, defTXT, hpTXT, speedTXT, extraAtkTXT, extraDefTXT, extraHpTXT, extraSpeedTXT})
        if (label) label->setText("");
    if (costGoldTf) costGoldTf->setText("0");
    if (selectPetHeadBox) selectPetHeadBox->removeAllChild();
    assistant_.reset();
    candidates_.clear();
    if (!pet_) return;
    showStats();
    showFigure(thumb2);
    for (const auto& effect : {effectClip, sucEffectClip, btnEffect})
        if (effect) effect->setVisible(false);
    if (btnEvolve) btnEvolve->setDisabled(true);
}

// Acts only while a call is pending. A failure arriving after a success finds waiting_ false and
// cannot unlock the button that the success left disabled.
void UIPetEvolveMap::evolveFailed() {
    if (!waiting_) return;
    waiting_ = false;
    if (btnEffect) btnEffect->setVisible(true);
    if (btnEvolve) btnEvolve->setDisabled(false);
}

bool UIPetEvolveMap::evolveEnabled() const {
    return btnEvolve && !btnEvolve->disabled() && !waiting_;
}

// Overwrites the stored figure without disposing it, so disposeFigures has to run first. The
// handle goes to before_ for thumb1 and to after_ for any other box.
void UIPetEvolveMap::showFigure(const std::shared_ptr<osvan::core::components::Box>& box) {
    if (!box || !pet_) return;
    auto figure =
        std::make_shared<DragonMove>(pet_->nowSwfUrl(), pet_->nowSwfClassStr(), DragonMove::STATE_STAND);
    figure->start();
    box->addChild(figure);
    figure->fitToFrame(box.get());
    (box == thumb1 ? before_ : after_) = figure;
}

// Can be called repeatedly: the handles are reset after disposal, so a second call finds nothing
// to dispose.
void UIPetEvolveMap::disposeFigures() {
    for (auto* figure : {&before_, &after_}) {
        if (*figure) (*figure)->dispose();
        figure->reset();
    }
    if (thumb1) thumb1->removeChildren();
    if (thumb2) thumb2->removeChildren();
}

void UIPetEvolveMap::onEvolve() {
    // Checked here as well as on the button, because press dispatches a click by itself; a second
    // tap during the wait ends here.
    if (!pet_ || !evolveEnabled()) return;
    using namespace me::view::panel::alert::useAlert;
    if (!pet_->isNeedAdvance()) {
        UIWarnMsgPopup::show(kNotReady);
        return;
    }
    if (!assistant_) {
        UIWarnMsgPopup::show(needDuplicateText(*pet_));
        return;
    }
    const bool goldEnough =
        me::model::proxy::PayProxy::getInstance().checkUser(goldOf(cost_), 0, 0, 0, 0, false);
    if (pet_->canEvolveWith(*assistant_) && goldEnough) {
        // Set before the callback runs: if the callback reports a failure at once, evolveFailed
        // needs waiting_ to be true to give the button back.
        waiting_ = true;
        if (btnEffect) btnEffect->setVisible(false);
        if (btnEvolve) btnEvolve->setDisabled(true);
        runCallbackWith(EventPetEvolveMap::evolve_btn, Value::array());
        return;
    }
    // Missing gold is reported ahead of an unsuitable duplicate, so when both apply only the gold
    // prompt appears.
    if (!goldEnough) {
        // The popup answers later, so the handler keeps a weak pointer and does nothing if the
        // panel is gone.
        const std::weak_ptr<UIPetEvolveMap> weak = getInstance();
        UIQuerryMsgPopup::show(kNoGold, [weak](const std::string& button) {
            auto self = weak.lock();
            if (self && button == UIQuerryMsgPopup::okBtn)
                self->runCallbackWith(EventPetEvolveMap::notEnoughMoney, Value::array());
        });
        return;
    }
    // Reached only when the gold suffices but canEvolveWith rejected the duplicate.
    UIInfoMsgAlert::show(kCannotFuse);
}

void UIPetEvolveMap::onClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (btnClose && target == btnClose.get()) {
        runCallbackWith(EventPetEvolveMap::close_btn, Value::array());
        if (UINovice::num == UINovice::PetJinhua5) UINovice::continuePlay();
    } else if (btnEvolve && target == btnEvolve.get()) {
        onEvolve();
    }
}

void UIPetEvolveMap::registListeners() {
    if (btnClose) btnClose->addEventListener(MouseEvent::CLICK, this, &UIPetEvolveMap::onClick);
    if (btnEvolve) btnEvolve->addEventListener(MouseEvent::CLICK, this, &UIPetEvolveMap::onClick);
}

// Mirrors registListeners; a listener added there has to be removed here too.
void UIPetEvolveMap::distroyListeners() {
    if (btnClose) btnClose->removeEventListener(MouseEvent::CLICK, this, &UIPetEvolveMap::onClick);
    if (btnEvolve) btnEvolve->removeEventListener(MouseEvent::CLICK, this, &UIPetEvolveMap::onClick);
}

// Goes through the real click event, so it has an effect only while the listeners are registered.
void UIPetEvolveMap::press(const std::string& control) {
    for (const auto& b : {std::static_pointer_cast<platform::display::DisplayObject>(btnClose),
                          std::static_pointer_cast<platform::display::DisplayObject>(btnEvolve)})
        if (b && b->name() == control) {
            MouseEvent e(MouseEvent::CLICK);
            b->dispatchEvent(e);
        }
}

// waiting_ is kept, so a failure that arrives after hiding still unlocks the button.
void UIPetEvolveMap::beforeHide() {
    for (const auto& effect : {effectClip, sucEffectClip})
        if (effect) effect->setVisible(false);
    disposeFigures();
    shenshoujinjieUI::beforeHide();
}

}  // namespace me::view::panel::map
