#include "osvan/core/components/TweenContainer.h"

#include "osvan/core/events/TweenComponentEvent.h"

namespace osvan::core::components {

using platform::data::Value;

namespace {
const char* const kDirections[] = {"none", "top", "bottom", "left", "right", "inside", "outside"};
const char* const kEases[] = {"ease_smooth", "ease_backin", "ease_backout", "ease_backinout"};
}  // namespace

int TweenContainer::directionIndex(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kDirections[i]) return i;
    return 0;
}

int TweenContainer::easeIndex(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kEases[i]) return i;
    return 0;
}

std::string TweenContainer::directionName(int index) {
    return kDirections[(index >= 0 && index < 7) ? index : 0];
}

std::string TweenContainer::easeName(int index) {
    return kEases[(index >= 0 && index < 4) ? index : 0];
}

void TweenContainer::playAppearEffect() {
    Component::setVisible(true);
    setAlpha(1);
    sendEvent(events::TweenComponentEvent::AppearComplete);
}

void TweenContainer::playDisappearEffect() {
    sendEvent(events::TweenComponentEvent::DisappearComplete);
}

void TweenContainer::refreshEffectLock() {}

void TweenContainer::playRefreshEffect() {
    sendEvent(events::TweenComponentEvent::RefreshComplete);
}

void TweenContainer::playCustomEffect(const handlers::HandlerPtr& done) {
    if (done) done->execute();
}

void TweenContainer::setVisible(bool v) {
    if (!autoTriggerEffect || v == visible()) {
        Component::setVisible(v);
        return;
    }
    if (v) {
        playAppearEffect();
    } else {
        playDisappearEffect();
        Component::setVisible(false);
    }
}

Component* TweenContainer::innerView() {
    return dynamic_cast<Component*>(getChildByName("innerView").get());
}

void TweenContainer::setDataSource(const Value& v) {
    refreshEffectLock();
    if (auto* inner = innerView())
        inner->setDataSource(v);
    else
        AdaptView::setDataSource(v);
    playRefreshEffect();
}

void TweenContainer::setSize(double width, double height) {
    if (auto* inner = innerView())
        inner->setSize(width, height);
    else
        AdaptView::setSize(width, height);
}

const PropertyTable& TweenContainer::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&AdaptView::adaptProperties());
        using T = TweenContainer;
        auto effect = [&p](const std::string& prefix, Effect T::*slot) {
            p.add<T>(prefix + "EffectDirection", utils::PropKind::Text,
                     [slot](T& c, const Value& v) { (c.*slot).direction = directionIndex(v.asString()); });
            p.add<T>(prefix + "EaseFunc", utils::PropKind::Text,
                     [slot](T& c, const Value& v) { (c.*slot).ease = easeIndex(v.asString()); });
            p.add<T>(prefix + "EffectTime", utils::PropKind::Real,
                     [slot](T& c, const Value& v) { (c.*slot).time = v.asNumber(); });
        };
        effect("appear", &T::appear);
        effect("disappear", &T::disappear);
        effect("refresh", &T::refresh);
        effect("custom", &T::custom);
        p.add<T>("autoTriggerEffect", utils::PropKind::Bool,
                 [](T& c, const Value& v) { c.autoTriggerEffect = v.asBool(); });
        p.add<T>("qualityLevel", utils::PropKind::Int,
                 [](T& c, const Value& v) { c.qualityLevel = static_cast<std::int32_t>(v.asInt()); });
        p.add<T>("visible", utils::PropKind::Bool, [](T& c, const Value& v) { c.setVisible(v.asBool()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
