/*
 * Cycles through steps 0 to 5, each starting in startStep(), which first wipes whatever the step
 * before it left behind. Timed steps go through countDown(), tick() and stepEnded(), which moves
 * on at once or after a fade-out whose completion starts the next step. Step 3 has no timer and
 * waits for the clip's own events instead. step_ says which step those late events belong to, and
 * closeEffect() sets it to kClosed, so nothing moves on until showEffect() begins again at step 0.
 */
#include "me/view/panel/scene/UIScreenEffectView.h"

#include "App.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/skeletal/ArmatureEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::scene {

using osvan::core::components::SkelvanePlugin;
using platform::skeletal::ArmatureEvent;

const std::shared_ptr<UIScreenEffectView>& UIScreenEffectView::getInstance() {
    static const auto view = osvan::core::components::Component::create<UIScreenEffectView>();
    return view;
}

void UIScreenEffectView::createChildren() {
    screenEffectUI::createChildren();
    // The effects lie over the island, so neither the view nor its clips may take the mouse.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void UIScreenEffectView::showEffect() {
    startStep(0);
}

void UIScreenEffectView::closeEffect() {
    clear();
    step_ = kClosed;
    seconds_ = 0;
}

// Brings all five clips, their tweens, the rainbow's listeners and the countdown to rest. Both
// closing and every step change rely on it, so anything a new step starts must also be stopped
// here.
void UIScreenEffectView::clear() {
    for (const auto& e : {effect1, effect2, effect5, effect3, effect4}) {
        if (!e) continue;
        // A fade cut here never runs its completion, so a closed cycle stays closed.
        App::tween().tweens().killTweensOf(static_cast<platform::display::DisplayObject*>(e.get()));
        e->setVisible(false);
        e->setIsAttemptContinuePlay(false);
    }
    // Only these two clips are faded, and their fade-in has to begin from transparent the next
    // time they are shown.
    if (effect2) effect2->setAlpha(0);
    if (effect4) effect4->setAlpha(0);
    if (effect3) effect3->removeListenersOf(this);
    App::timer().clearTimer(this, &UIScreenEffectView::tick);
}

void UIScreenEffectView::startStep(int step) {
    clear();
    // A step outside 0 to 5 becomes 0, so step_ never holds kClosed once a step has started.
    if (step > 5 || step < 0) step = 0;
    step_ = step;
    auto show = [](const std::shared_ptr<SkelvanePlugin>& e) {
        if (!e) return;
        e->setVisible(true);
        e->setIsAttemptContinuePlay(true);
    };
    switch (step) {
        case 1:
            show(effect2);
            show(effect5);
            // The -1 means that nothing follows the fade-in; the countdown alone ends this step.
            fade(effect2, 1, 1, -1);
            countDown(60);
            break;
        case 3:
            playRainbow();
            break;
        case 5:
            show(effect4);
            fade(effect4, 1, 1, -1);
            countDown(60);
            break;
        // Steps 0, 2 and 4 share the same clip and differ only in length: 60, 10 and 60 seconds.
        default:
            show(effect1);
            countDown(step == 2 ? 10 : 60);
            break;
    }
}

void UIScreenEffectView::countDown(int seconds) {
    seconds_ = seconds;
    App::timer().doLoop(1000, this, &UIScreenEffectView::tick);
}

void UIScreenEffectView::tick() {
    if (--seconds_ > 0) return;
    seconds_ = 0;
    // The loop must stop before the step ends: steps 1 and 5 fade for another half second, and a
    // further tick would end them a second time.
    App::timer().clearTimer(this, &UIScreenEffectView::tick);
    stepEnded();
}

void UIScreenEffectView::stepEnded() {
    switch (step_) {
        case 1:
            fade(effect2, 0, 0.5, 2);
            break;
        case 5:
            fade(effect4, 0, 0.5, 0);
            break;
        default:
            startStep(step_ + 1);
            break;
    }
}

void UIScreenEffectView::fade(const std::shared_ptr<SkelvanePlugin>& effect, double to, double seconds,
                              int next) {
    // A missing clip skips its fade but not the follow-up, so the cycle goes on without it.
    if (!effect) {
        if (next >= 0) startStep(next);
        return;
    }
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::bounceOut;
    if (next >= 0) vars.onComplete = [this, next] { startStep(next); };
    platform::tween::DisplayTween::to(App::tween().tweens(), effect, seconds, {{"alpha", to}},
                                      std::move(vars));
}

void UIScreenEffectView::playRainbow() {
    // No countdown: the step ends with the rainbow's animation, and stays while its data is missing.
    if (!effect3) return;
    effect3->setVisible(true);
    // Playing needs both the parsed texture and the armature; without either, the start is put off
    // until TextureComplete arrives.
    if (effect3->textureParsed() && effect3->armature()) {
        effect3->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                  &UIScreenEffectView::rainbowCompleted);
        effect3->setIsAttemptGotoAndPlay(effect3->actionName().value_or(""));
    } else {
        effect3->addEventListener(osvan::core::events::EventSkelvane::TextureComplete, this,
                                  &UIScreenEffectView::rainbowDataArrived);
    }
}

void UIScreenEffectView::rainbowDataArrived(platform::events::Event&) {
    if (step_ != 3 || !effect3) return;
    // Drops the TextureComplete listener, so that a repeated event cannot restart the animation.
    effect3->removeListenersOf(this);
    effect3->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                              &UIScreenEffectView::rainbowCompleted);
    effect3->setIsAttemptGotoAndPlay(effect3->actionName().value_or(""));
}

void UIScreenEffectView::rainbowCompleted(platform::events::Event&) {
    if (step_ != 3) return;
    effect3->removeListenersOf(this);
    effect3->setVisible(false);
    effect3->setIsAttemptContinuePlay(false);
    startStep(4);
}

}  // namespace me::view::panel::scene
