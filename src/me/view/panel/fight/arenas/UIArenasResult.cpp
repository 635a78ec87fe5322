/*
 * Reads a battle reply, books a win at once and then lights the stars in a chain of steps.
 * doStarEffect lights one star and starts both an effect and a timer; whichever ends first calls
 * onStarEffectFinish, which cancels the other and moves to the next star. When the stars run out,
 * the rewards and the return button appear. The single instance is reused, so initArenas first
 * stops whatever an earlier result left running.
 */
#include "me/view/panel/fight/arenas/UIArenasResult.h"

#include <algorithm>

#include "App.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/events/fight/EventArenasResult.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/components/StarBar.h"
#include "platform/skeletal/ArmatureEvent.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventArenasResult;
using me::model::proxy::FightProxy;
using me::view::panel::novice::UINovice;
using osvan::core::components::Component;
using platform::data::Value;
using platform::events::MouseEvent;
using platform::skeletal::ArmatureEvent;

std::shared_ptr<UIArenasResult> UIArenasResult::getInstance() {
    static const auto instance = Component::create<UIArenasResult>();
    return instance;
}

// Odd stars sit lower by verticalSpace. With a space of 10, star 0 is at (-25, -20), star 1 at
// (70, -10) and star 2 at (165, -20).
platform::display::Point UIArenasResult::starOffset(int index, double verticalSpace) {
    return {-25.0 + 95.0 * index, -20.0 + (index % 2) * verticalSpace};
}

// Call it once per win, since each call adds the reward again. The frontier moves only when the
// won gate is the frontier itself: with raceLevel 5, winning gate 5 makes it 6, while replaying
// gate 3 leaves it at 5.
void UIArenasResult::bookWin(std::int32_t gate, std::int32_t stars, const ArenaReward& reward) {
    reward.apply();
    auto& race = FightProxy::getInstance().dragRace;
    if (gate == race.raceLevel) ++race.raceLevel;
    race.RefreshArenaRecord(gate, stars);
    auto& activity = me::model::proxy::ActivityProxy::getInstance();
    activity.initSevenDatsHasOkID2();
    activity.initSevenDatsHasOkID7();
}

void UIArenasResult::initArenas(std::int32_t gate, const Value& result) {
    if (returnBtn) returnBtn->setVisible(false);
    // A timer still pending from the last result would otherwise advance the new star sequence.
    stopEffect();
    _gateIndex = gate;
    _starNUM = 0;
    const Value& r = result["result"];
    // The reply may carry the flag as the text "1" or the number 1; everything else counts as a
    // loss.
    isWin = r.isString() ? r.asString() == "1" : r.isNumber() && r.toNumber() == 1;
    if (winBox) winBox->setVisible(isWin);
    if (loseBox) loseBox->setVisible(!isWin);
    if (!isWin) {
        if (returnBtn) returnBtn->setVisible(true);
        return;
    }
    // Without a grade the count stays 0, and doStarEffect goes straight to the rewards.
    if (result.has("grade"))
        _starNUM = std::max(0, std::min(3, static_cast<std::int32_t>(result["grade"].toInt())));
    reward_ = ArenaReward::of(result["reward"]);
    // The row with cash is picked when there is cash to show; the size 0 leaves item pictures at
    // their own size.
    if (winRewardBox) fillRewardBox(*winRewardBox, reward_, reward_.cash > 0, 0);
    // Booked now: whatever ends the star sequence, the win stays.
    bookWin(gate, _starNUM, reward_);
    if (winRewardBox) winRewardBox->setVisible(false);
    _curStarEffectIndex = 0;
    if (WinStar) WinStar->setValue(0);
    doStarEffect();
}

void UIArenasResult::doStarEffect() {
    // The index counts finished stars. With two stars, indexes 0 and 1 each light one and index 2
    // ends the sequence.
    if (_curStarEffectIndex >= _starNUM) {
        if (winRewardBox) winRewardBox->setVisible(true);
        if (returnBtn) returnBtn->setVisible(true);
        App::log().debug("UIArenasResult", "stars shown:", _starNUM);
        if (UINovice::num == UINovice::warStar3) UINovice::continuePlay();
        return;
    }
    if (WinStar) WinStar->setValue(_curStarEffectIndex + 1);
    if (effectClip3 && WinStar && winBox && WinStar->parent()) {
        // The star bar's position is given in its parent's space, so it is converted for winBox
        // before the star's offset is added.
        const auto at =
            fw::utils::kvb::KvbUtil::getLocalized(*WinStar->parent(), {WinStar->x(), WinStar->y()}, *winBox);
        const auto off = starOffset(_curStarEffectIndex, WinStar->verticalSpace());
        effectClip3->setX(at.x + off.x);
        effectClip3->setY(at.y + off.y);
        effectClip3->setVisible(true);
        // Added for each star and removed again in stopEffect, so one completion does not advance
        // several stars.
        effectClip3->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                      &UIArenasResult::onEffectComplete);
        effectClip3->setIsAttemptGotoAndPlay("play");
    }
    // An effect whose data never comes does not hold the sequence.
    App::timer().doOnce(kStarTimeoutMs, this, &UIArenasResult::onStarEffectFinish);
}

void UIArenasResult::onEffectComplete(platform::events::Event&) {
    onStarEffectFinish();
}

void UIArenasResult::onStarEffectFinish() {
    // This must come first: it cancels the trigger that has not fired yet, which would otherwise
    // count the same star twice.
    stopEffect();
    ++_curStarEffectIndex;
    doStarEffect();
}

void UIArenasResult::stopEffect() {
    // Cleared before the test for the clip, because doStarEffect starts the timer even when there
    // is no clip.
    App::timer().clearTimer(this, &UIArenasResult::onStarEffectFinish);
    if (!effectClip3) return;
    effectClip3->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                     &UIArenasResult::onEffectComplete);
    effectClip3->setIsAttemptContinuePlay(false);
    effectClip3->setVisible(false);
}

// Cuts the star sequence short; the rewards were booked before it began, so none are lost.
void UIArenasResult::afterHide() {
    stopEffect();
}

void UIArenasResult::press(const std::string& control) {
    if (control == E::againBtn) {
        runCallbackWith(E::againBtn, Value::array({_gateIndex}));
    } else if (control == E::nextBtn) {
        // After gate 7 this asks for gate 8. Whether that gate exists or is open is not tested
        // here.
        runCallbackWith(E::nextBtn, Value::array({_gateIndex + 1}));
    } else if (control == E::returnBtn) {
        runCallbackWith(E::returnBtn, Value::array());
        if (UINovice::num == UINovice::warStar4) UINovice::continuePlay();
    } else if (control == E::shopBtn || control == E::feedBtn || control == E::shareBtn) {
        runCallbackWith(control, Value::array());
    }
}

void UIArenasResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIArenasResult::onTap);
}

void UIArenasResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIArenasResult::onTap);
}

void UIArenasResult::onTap(MouseEvent& e) {
    // Climbs from the hit object towards the panel, so a tap on a part inside a button still finds
    // the button. The nearest known name wins.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == E::againBtn || n == E::nextBtn || n == E::returnBtn || n == E::shopBtn || n == E::feedBtn ||
            n == E::shareBtn) {
            press(n);
            return;
        }
    }
}

}  // namespace me::view::panel::fight::arenas
