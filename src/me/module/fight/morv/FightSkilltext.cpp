/*
 * Floats a text picture over a holder and removes it when it has faded. create attaches it, and
 * play starts two tweens: the rise moves this sprite, the fade works on the image inside it. The
 * end of the fade calls dispose, which may also be called earlier to cut the show short.
 */
#include "me/module/fight/morv/FightSkilltext.h"

#include "App.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "platform/events/Event.h"
#include "platform/tween/DisplayTween.h"

namespace me::module::fight::morv {

using platform::tween::DisplayTween;

std::shared_ptr<FightSkilltext> FightSkilltext::create(const std::string& strUrl,
                                                       platform::display::DisplayObjectContainer* holder) {
    auto t = std::make_shared<FightSkilltext>();
    t->image_ = osvan::core::components::Component::create<osvan::core::components::Image>();
    // The width may not be known yet, so the RESIZE listener does the centring: a picture 100 wide
    // goes to x -50. It holds the image weakly because the image owns the listener, and a strong
    // share would keep it alive for good.
    t->image_->setUrl(strUrl);
    // Centred on the foot point once its picture is there.
    std::weak_ptr<osvan::core::components::Image> img = t->image_;
    t->image_->addEventListener(platform::events::Event::RESIZE, [img](platform::events::Event&) {
        if (auto i = img.lock()) i->setX(-i->width() / 2);
    });
    t->addChild(t->image_);
    if (holder) holder->addChild(t);
    return t;
}

void FightSkilltext::play() {
    auto self = sharedFromThis();
    setY(-45);
    setAlpha(1);
    auto& tweens = App::tween().tweens();
    DisplayTween::to(tweens, self, kRiseS, {{"y", -120}});
    platform::tween::TweenVars fade;
    fade.delay = kFadeDelayS;
    // Held weakly, so the callback does nothing if the text is already gone.
    std::weak_ptr<platform::display::DisplayObject> weak = self;
    fade.onComplete = [weak] {
        if (auto s = std::static_pointer_cast<FightSkilltext>(weak.lock())) s->dispose();
    };
    // Its own property so that the fade does not end the rise.
    DisplayTween::to(tweens, image_, kFadeS, {{"alpha", 0}}, fade);
}

void FightSkilltext::dispose() {
    // The holder may have the last share, which removeChild releases.
    auto keep = sharedFromThis();
    App::tween().tweens().killTweensOf(this);
    // The fade has the image as its target, so killing the tweens of this alone would leave it
    // running.
    if (image_) App::tween().tweens().killTweensOf(image_.get());
    if (auto* p = parent()) p->removeChild(this);
}

}  // namespace me::module::fight::morv
