/*
 * Loads a skill animation once and plays it repeatedly, with a timer behind both stages. load ends
 * in loadDone, reached by the texture event or by loadTimedOut. Play then puts the effect into the
 * holder, and onComplete, playTimedOut or onStop all lead to finish, which takes it off the stage
 * but keeps player_ for the next play. dipose gives the player up and returns the object to its
 * unloaded state.
 */
#include "me/module/fight/morv/FightSkill.h"

#include "App.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/skeletal/ArmatureEvent.h"
#include "platform/skeletal/SkeletalEvent.h"

namespace me::module::fight::morv {

using osvan::core::components::Component;
using osvan::core::components::SkelvanePlugin;
using osvan::core::events::EventSkelvane;
using platform::skeletal::ArmatureEvent;

std::shared_ptr<FightSkill> FightSkill::create(std::string url, std::string armatureName,
                                               std::string actionName) {
    auto s = std::make_shared<FightSkill>();
    s->url_ = std::move(url);
    s->armatureName_ = std::move(armatureName);
    s->actionName_ = std::move(actionName);
    return s;
}

FightSkill::~FightSkill() {
    // Timers and listeners are registered with the bare this, so they must go before the object
    // does.
    App::clearJobsOf(this);
    if (player_) {
        player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightSkill::onTexture);
        player_->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::AnimationFrame), this,
                                     &FightSkill::onFrame);
        player_->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                     &FightSkill::onComplete);
    }
}

void FightSkill::load(std::function<void()> callback) {
    // Replaced even while a load is running, so of several callers the last one's callback runs.
    loadCallback_ = std::move(callback);
    // Also true after a load that timed out: the callback runs at once and the file is not
    // requested again.
    if (loaded_) {
        loadDone();
        return;
    }
    if (loading_) return;
    loading_ = true;
    player_ = Component::create<SkelvanePlugin>();
    player_->setArmatureName(armatureName_);
    player_->setActionName(actionName_);
    player_->setAutoPlay(false);
    player_->setVisible(true);
    player_->addEventListener(EventSkelvane::TextureComplete, this, &FightSkill::onTexture);
    // Timer and listener are in place before setSkin; should the texture be ready at once,
    // loadDone finds the timer to clear.
    App::timer().doOnce(kLoadTimeoutMs, this, &FightSkill::loadTimedOut);
    player_->setSkin(url_);
}

void FightSkill::onTexture(platform::events::Event&) {
    player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightSkill::onTexture);
    loadDone();
}

void FightSkill::loadTimedOut() {
    if (loaded_) return;
    App::log().warn(this, "skill effect not ready in time, shown without it:", url_);
    // A late file no longer triggers loadDone a second time. The player stays, though, so a later
    // Play shows the animation if its texture has been parsed by then.
    if (player_) player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightSkill::onTexture);
    loadDone();
}

void FightSkill::loadDone() {
    App::timer().clearTimer(this, &FightSkill::loadTimedOut);
    // The flags change before the callback runs, so a callback that calls load again sees a
    // finished load. Moving the callback out first keeps it from running twice.
    loaded_ = true;
    loading_ = false;
    auto run = std::move(loadCallback_);
    loadCallback_ = {};
    if (run) run();
}

// hurt runs at the animation's "event_hurt" frame, complete at the end of the play, whether that
// end is the animation's own or the timer's. onStop ends the play without complete.
void FightSkill::Play(std::int32_t posid, const HolderOf& holderOf, std::function<void()> hurt,
                      std::function<void()> complete) {
    hurt_ = std::move(hurt);
    complete_ = std::move(complete);
    playing_ = true;
    auto* holder = holderOf ? holderOf(posid) : nullptr;
    if (player_) {
        player_->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::AnimationFrame), this,
                                  &FightSkill::onFrame);
        player_->addEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                  &FightSkill::onComplete);
        // Positions from 10 up are mirrored: 9 gives scale 1, 10 gives -1. It is set at each play
        // because the same player serves both sides.
        player_->setScaleX(posid >= 10 ? -1 : 1);
        addChild(player_);
    }
    // Without a holder the effect is simply not attached; the play still runs to its end and calls
    // complete.
    if (holder) holder->addChild(sharedFromThis());
    App::timer().doOnce(kPlayTimeoutMs, this, &FightSkill::playTimedOut);
    // Without a parsed texture no animation starts, and the timer set above ends the play after
    // 3000 ms, so complete still comes.
    if (player_ && player_->textureParsed()) {
        player_->setVisible(true);
        player_->setIsAttemptGotoAndPlay(actionName_);
    }
}

void FightSkill::onFrame(platform::events::Event& e) {
    // Taken off at once, so hurt_ runs at most once per play; Play puts the listener back.
    player_->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::AnimationFrame), this,
                                 &FightSkill::onFrame);
    auto* f = dynamic_cast<platform::skeletal::SkeletalEvent*>(&e);
    if (f && f->frameLabel() == "event_hurt" && hurt_) hurt_();
}

void FightSkill::onComplete(platform::events::Event&) {
    finish(true);
}

void FightSkill::playTimedOut() {
    if (!playing_) return;
    App::log().warn(this, "skill effect did not complete in time:", url_);
    finish(true);
}

void FightSkill::onStop() {
    finish(false);
}

// The common end of a play, for completion, timeout, stop and disposal. A second call finds
// playing_ false and complete_ empty, so complete cannot run twice.
void FightSkill::finish(bool runCallback) {
    // removeChild below may release the holder's share, and members are still used after it.
    auto keep = sharedFromThis();
    App::timer().clearTimer(this, &FightSkill::playTimedOut);
    const bool wasPlaying = playing_;
    playing_ = false;
    if (player_) {
        player_->setVisible(false);
        player_->setIsAttemptContinuePlay(false);
        player_->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::AnimationFrame), this,
                                     &FightSkill::onFrame);
        player_->removeEventListener(ArmatureEvent::type(ArmatureEvent::Kind::Complete), this,
                                     &FightSkill::onComplete);
    }
    removeChildren();
    if (auto* p = parent()) p->removeChild(this);
    hurt_ = {};
    // Runs last, when listeners, timer and holder are already cleared, so complete may start the
    // next Play without this cleanup undoing it.
    auto run = std::move(complete_);
    complete_ = {};
    if (runCallback && wasPlaying && run) run();
}

void FightSkill::dipose() {
    if (!loaded_ && !loading_) return;
    // Must come while player_ is still there, since finish takes the frame and completion
    // listeners off it.
    finish(false);
    App::clearJobsOf(this);
    if (player_) {
        player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightSkill::onTexture);
        player_->dispose(true);
        player_->clearTextureUrl();
    }
    player_.reset();
    // With both flags down, load builds a new player, and another dipose returns at once.
    loaded_ = loading_ = false;
}

}  // namespace me::module::fight::morv
