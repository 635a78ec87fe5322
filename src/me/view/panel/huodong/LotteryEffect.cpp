/*
 * Runs one clip at a time with a follow-up step. A held clip_ marks a run in progress: play sets
 * it and stop clears it. The clip's "complete" event and a one-shot timer both lead to finish, and
 * whichever comes first removes the other through stop.
 */
#include "me/view/panel/huodong/LotteryEffect.h"

#include "App.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/events/Event.h"

namespace me::view::panel::huodong {

namespace {
constexpr const char* kAction = "play";
}

// The timer and the clip's listener both point at this object, so they must go before it does.
LotteryEffect::~LotteryEffect() {
    stop();
}

void LotteryEffect::play(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& clip,
                         std::function<void()> then, double timeoutMs) {
    // Starting over drops the earlier run together with its step.
    stop();
    if (!clip) {
        if (then) then();
        return;
    }
    clip_ = clip;
    then_ = std::move(then);
    clip_->addEventListener("complete", this, &LotteryEffect::onComplete);
    clip_->setVisible(true);
    clip_->setIsAttemptGotoAndPlay(clip_->actionName().value_or(kAction));
    App::timer().doOnce(timeoutMs, this, &LotteryEffect::onTimeout);
}

void LotteryEffect::stop() {
    App::timer().clearTimer(this, &LotteryEffect::onTimeout);
    then_ = nullptr;
    if (!clip_) return;
    clip_->removeEventListener("complete", this, &LotteryEffect::onComplete);
    clip_->setIsAttemptContinuePlay(false);
    clip_->setVisible(false);
    clip_.reset();
}

void LotteryEffect::onComplete(platform::events::Event&) {
    finish("end");
}

void LotteryEffect::onTimeout() {
    finish("time-out");
}

void LotteryEffect::finish(const char* how) {
    if (!clip_) return;
    App::log().info("LotteryEffect", "effect done:", clip_->armatureName().value_or(""), how);
    // Taken out first because stop clears then_; run last so that the step may itself call play.
    auto then = std::move(then_);
    stop();
    if (then) then();
}

}  // namespace me::view::panel::huodong
