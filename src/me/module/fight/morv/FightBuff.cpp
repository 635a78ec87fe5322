/*
 * Shows one buff animation, from the loading of its file to its removal. load creates the player
 * and sets the skin; the texture event then leads to onTexture, which runs the callback, adds the
 * player as a child and starts the action. dipose undoes this at any stage, and a null player_ is
 * the sign that there is nothing to show.
 */
#include "me/module/fight/morv/FightBuff.h"

#include "URI.h"
#include "me/module/fight/config/BuffConfig.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"

namespace me::module::fight::morv {

using osvan::core::components::Component;
using osvan::core::components::SkelvanePlugin;
using osvan::core::events::EventSkelvane;

std::shared_ptr<FightBuff> FightBuff::create(const config::BuffConfig& config, std::int32_t posID) {
    auto b = std::make_shared<FightBuff>();
    b->url_ = URI::buffVqxUrl() + config.bodyEffect;
    b->armatureName_ = config.armatureName;
    b->actionName_ = config.actionName;
    b->posID_ = posID;
    return b;
}

FightBuff::~FightBuff() {
    if (player_) player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightBuff::onTexture);
}

void FightBuff::load(std::function<void()> callback) {
    // A second call while a player exists does nothing, and its callback is dropped. After dipose
    // a new load can start.
    if (player_) return;
    callback_ = std::move(callback);
    player_ = Component::create<SkelvanePlugin>();
    player_->setArmatureName(armatureName_);
    player_->setActionName(actionName_);
    player_->setAutoPlay(false);
    player_->setVisible(true);
    // Listening starts before setSkin, so a texture that is ready at once is not missed.
    player_->addEventListener(EventSkelvane::TextureComplete, this, &FightBuff::onTexture);
    player_->setSkin(url_);
}

void FightBuff::onTexture(platform::events::Event&) {
    player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightBuff::onTexture);
    parsed_ = true;
    // Moved out before the call, so the running function stays alive even if it calls dipose,
    // which clears callback_.
    auto run = std::move(callback_);
    callback_ = {};
    if (run) run();
    if (!player_) return;  // the callback took the effect away
    addChild(player_);
    player_->setVisible(true);
    player_->setIsAttemptGotoAndPlay(actionName_);
}

void FightBuff::dipose() {
    if (!player_) return;
    removeChildren();
    if (auto* p = parent()) p->removeChild(this);
    player_->removeEventListener(EventSkelvane::TextureComplete, this, &FightBuff::onTexture);
    player_->setIsAttemptContinuePlay(false);
    player_->dispose(true);
    player_->clearTextureUrl();
    // Leaves player_ null, which onTexture checks after its callback and which lets a repeated
    // dipose return at once.
    player_.reset();
    callback_ = {};
}

}  // namespace me::module::fight::morv
