/*
 * Turns a list of property values, an ease index and a completion callback into tweens of a
 * display object, all run by the one tween manager held here. They advance when that manager is
 * ticked.
 */
#include "osvan/core/managers/GlidexProxy.h"

#include "platform/tween/DisplayTween.h"

namespace osvan::core::managers {

using platform::tween::DisplayTween;
using platform::tween::TweenVars;

GlidexProxy::GlidexProxy(platform::tween::TweenManager::Clock clock) : tweens_(std::move(clock)) {}

platform::tween::EaseFunction GlidexProxy::getTweenFunction(int index) {
    switch (index) {
        case 1:
            return &platform::tween::Ease::backIn;
        case 2:
            return &platform::tween::Ease::backOut;
        case 3:
            return &platform::tween::Ease::backInOut;
        default:
            return nullptr;
    }
}

namespace {
TweenVars options(GlidexProxy::Vars& vars) {
    TweenVars o;
    o.ease = GlidexProxy::getTweenFunction(vars.ease);
    o.onComplete = std::move(vars.onComplete);
    return o;
}
}  // namespace

std::shared_ptr<platform::tween::Tween> GlidexProxy::to(
    const std::shared_ptr<platform::display::DisplayObject>& target, double seconds, Vars vars) {
    return DisplayTween::to(tweens_, target, seconds, vars.values, options(vars));
}

std::shared_ptr<platform::tween::Tween> GlidexProxy::from(
    const std::shared_ptr<platform::display::DisplayObject>& target, double seconds, Vars vars) {
    return DisplayTween::from(tweens_, target, seconds, vars.values, options(vars));
}

}  // namespace osvan::core::managers
