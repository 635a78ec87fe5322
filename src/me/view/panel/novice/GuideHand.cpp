/*
 * Drives the hand's view through three states: hidden, gliding and resting. moveTo starts a glide
 * whose completion calls arrived, and hide ends either of the other two. Each change first kills
 * the running tween, so an old glide cannot finish into a new state.
 */
#include "me/view/panel/novice/GuideHand.h"

#include "App.h"
#include "me/view/ui/views/HandMovieUI.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::novice {

GuideHand::GuideHand() : mc_(osvan::core::components::Component::create<me::view::ui::views::HandMovieUI>()) {
    mc_->setMouseEnabled(false);
    mc_->setMouseChildren(false);
    mc_->setVisible(false);
    mc_->setScaleX(kScale);
    mc_->setScaleY(kScale);
    tip_ = std::make_shared<platform::display::Sprite>();
    tip_->setName("handTip");
    tip_->setMouseEnabled(false);
    // A fill of alpha 0 gives the mark an area without showing it: 4 by 4 around the origin, 2 by
    // 2 on screen at half scale if nothing above scales it.
    tip_->graphics().beginFill(0xffffff, 0);
    tip_->graphics().drawRect(-2, -2, 4, 4);
    tip_->graphics().endFill();
    tip_->setVisible(false);
    mc_->addChild(tip_);
}

GuideHand::~GuideHand() {
    // The tween's completion uses this object, and a display list may keep the view alive longer,
    // so the tween must go first.
    App::tween().tweens().killTweensOf(mc_.get());
}

void GuideHand::moveTo(const platform::display::Point& p) {
    auto& tweens = App::tween().tweens();
    // The new glide starts from where the hand is now, even in the middle of an earlier one.
    tweens.killTweensOf(mc_.get());
    mc_->setVisible(true);
    tip_->setVisible(false);
    mc_->clip->stop();
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::circOut;
    // The hand outlives no overlay, but its tween may outlive a closed guide: it then only plays.
    const std::weak_ptr<me::view::ui::views::HandMovieUI> hand = mc_;
    vars.onComplete = [this, hand] {
        if (hand.lock()) arrived();
    };
    platform::tween::DisplayTween::to(tweens, mc_, kGlideSeconds, {{"x", p.x}, {"y", p.y}}, std::move(vars));
}

void GuideHand::arrived() {
    mc_->clip->play();
    tip_->setVisible(true);
}

void GuideHand::hide() {
    // Left running, the glide would end in arrived and show the tip again.
    App::tween().tweens().killTweensOf(mc_.get());
    mc_->setVisible(false);
    tip_->setVisible(false);
    mc_->clip->stop();
}

}  // namespace me::view::panel::novice
