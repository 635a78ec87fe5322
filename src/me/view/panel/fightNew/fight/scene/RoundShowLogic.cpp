/*
 * Shows a banner with two tweens and one timer job, and lets the timer alone decide when it is
 * over. holdEnded then hides the box and hands over to runCallBack, which uses up pending_ so that
 * a second call does nothing. stopTween leaves pending_ and callBack untouched, while clear drops
 * both.
 */
#include "me/view/panel/fightNew/fight/scene/RoundShowLogic.h"

#include <string>

#include "App.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::fightNew::fight::scene {

using me::module::fight::mivra::NumBmManager;
using osvan::core::components::Box;
using osvan::core::components::Image;
using platform::tween::DisplayTween;

RoundShowLogic::RoundShowLogic(std::shared_ptr<Box> roundShow) : box_(std::move(roundShow)) {
    if (box_) {
        numBox_ = std::dynamic_pointer_cast<Box>(box_->getChildByName("numBox"));
        roundImg_ = std::dynamic_pointer_cast<Box>(box_->getChildByName("roundImg"));
        box_->setVisible(false);
    }
    // Created even without a box, because startTween uses num_ without a check.
    num_ = osvan::core::components::Component::create<Image>();
    if (numBox_) numBox_->addChild(num_);
}

RoundShowLogic::~RoundShowLogic() {
    killTweens();
    App::clearJobsOf(this);
}

void RoundShowLogic::killTweens() {
    for (auto& t : tweens_) {
        if (t) t->kill();
        t.reset();
    }
}

void RoundShowLogic::startTween(std::int32_t num) {
    // Has to come first: it cancels the previous timer job and sets alpha and scale to zero, which
    // would wipe out the start values set below.
    stopTween();
    pending_ = true;
    if (box_) box_->setVisible(true);
    auto bmd = NumBmManager::getInstance().getNumBmd(std::to_string(num), NumBmManager::RoundShow);
    num_->setBitmapData(bmd);
    // Centres the number on numBox_'s origin, so it scales about its middle. A width of 75 gives x
    // -37.5; dividing by 2.0 keeps the half.
    num_->setX(bmd ? -bmd->width() / 2.0 : 0);
    num_->setY(bmd ? -bmd->height() / 2.0 : 0);
    auto& tweens = App::tween().tweens();
    if (numBox_) {
        numBox_->setScaleX(10);
        numBox_->setScaleY(10);
        numBox_->setAlpha(1);
        tweens_[0] = DisplayTween::to(tweens, numBox_, kInS, {{"scaleX", 1}, {"scaleY", 1}});
    }
    if (roundImg_) {
        roundImg_->setScaleX(0.1);
        roundImg_->setScaleY(0.1);
        roundImg_->setAlpha(0.1);
        tweens_[1] = DisplayTween::to(tweens, roundImg_, kInS, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}});
    }
    // The hold ends on the UI timer, so the banner ends (and the round starts) wherever tweens lag.
    App::timer().doOnce((kInS + kHoldS) * 1000, this, &RoundShowLogic::holdEnded);
}

void RoundShowLogic::holdEnded() {
    if (box_) box_->setVisible(false);
    // The timer may fire while a tween is still running, and the tween must not go on changing a
    // hidden banner.
    killTweens();
    runCallBack();
}

void RoundShowLogic::stopTween() {
    killTweens();
    App::timer().clearTimer(this, &RoundShowLogic::holdEnded);
    for (const auto& part : {numBox_, roundImg_}) {
        if (!part) continue;
        part->setAlpha(0);
        part->setScaleX(0);
        part->setScaleY(0);
    }
}

void RoundShowLogic::runCallBack() {
    const bool run = pending_;
    // Lowered before the call, because the callback may start the next banner, whose own pending_
    // must stay set.
    pending_ = false;
    if (run && callBack) {
        auto fn = callBack;  // the callback may set the next banner's
        fn();
    }
}

void RoundShowLogic::clear() {
    stopTween();
    callBack = {};
    pending_ = false;
    if (box_) box_->setVisible(false);
}

void RoundShowLogic::dispose() {
    clear();
    // clear leaves the number image in place for another banner; only here is it taken out of
    // numBox_.
    if (numBox_) numBox_->removeChild(num_.get());
}

}  // namespace me::view::panel::fightNew::fight::scene
