/*
 * Builds a switch of three layers from one skin name and shows its state through the clips' frame
 * and the knob's place. setSkin makes the layers at once but queues applySize for the measuring;
 * setISON sets the frames and slides the knob with the tween held in tween_. That tween works on
 * the current knob and calls back into this object, so build and the destructor both kill it
 * first.
 */
#include "osvan/core/components/SoundRadioButton.h"

#include <cmath>

#include "App.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/TweenContainer.h"

namespace osvan::core::components {

SoundRadioButton::SoundRadioButton() {
    // One mouse target as a whole.
    setMouseChildren(false);
}

SoundRadioButton::~SoundRadioButton() {
    if (tween_) tween_->kill();
}

void SoundRadioButton::setSkin(const std::optional<std::string>& v) {
    // A missing, empty or unchanged name keeps the present layers; only the measuring is queued
    // again.
    if (v && !v->empty() && v != skin_) {
        skin_ = v;
        build();
    }
    callLater(&SoundRadioButton::applySize);
}

void SoundRadioButton::build() {
    if (tween_) tween_->kill();
    tween_.reset();
    removeChildren();
    base_ = Component::create<Image>(*skin_);
    // A skin named "a" takes its pictures from "a", "a$down" and "a$top".
    lower_ = Component::create<Clip>(*skin_ + "$down", 2, 1);
    knob_ = Component::create<Clip>(*skin_ + "$top", 2, 1);
    addChild(base_);
    addChild(lower_);
    addChild(knob_);
    lower_->setFrame(0);
    knob_->setFrame(0);
    // A rebuilt switch starts off with the knob at the left.
    isOn_ = false;
}

void SoundRadioButton::applySize() {
    // There is no base until a usable skin has been set. The base alone gives the content size,
    // wherever the knob stands.
    if (!base_) return;
    contentWidth_ = base_->width();
    contentHeight_ = base_->height();
    changeSize();
}

void SoundRadioButton::setISON(bool v) {
    if (v == isOn_) return;
    // Stored even without a skin, but build clears it, so a state meant to last is set after the
    // skin.
    isOn_ = v;
    // Without a skin there is nothing to show or slide yet.
    if (!base_) return;
    const int frame = v ? 1 : 0;
    lower_->setFrame(frame);
    knob_->setFrame(frame);
    // With the base at 0 and 60.5 wide and a knob 20 wide, "on" slides to 40 (40.5 cut to a whole
    // pixel) and "off" back to 0.
    const double to = std::trunc(v ? base_->x() + base_->width() - knob_->width() : base_->x());
    if (tween_) tween_->kill();
    tween_ =
        App::tween().to(knob_, appearEffectTime, {{{"x", to}}, appearEaseFunc_, [this] { tween_.reset(); }});
}

void SoundRadioButton::setAppearEaseFunc(const std::string& name) {
    appearEaseFunc_ = TweenContainer::easeIndex(name);
}

const PropertyTable& SoundRadioButton::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using S = SoundRadioButton;
        using platform::data::Value;
        p.add<S>("skin", utils::PropKind::Text, [](S& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<S>("ISON", utils::PropKind::Bool, [](S& c, const Value& v) { c.setISON(v.asBool()); });
        p.add<S>("appearEaseFunc", utils::PropKind::Text,
                 [](S& c, const Value& v) { c.setAppearEaseFunc(v.asString()); });
        p.add<S>("appearEffectTime", utils::PropKind::Real,
                 [](S& c, const Value& v) { c.appearEffectTime = v.asNumber(); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
