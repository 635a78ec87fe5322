/*
 * Starts tweens on display objects and ties the endless ones to the display tree. The public
 * methods turn their arguments into end values for start, which sets the repeats and, for a
 * negative count, registers one shared Reaper on the target. Finite tweens get no such listener.
 */
#include "fw/utils/kvb/TweenUtil.h"

#include "App.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/tween/DisplayTween.h"

namespace fw::utils::kvb {

using platform::display::DisplayObject;
using platform::events::Event;

namespace {

// Kills every tween of a node that leaves the tree (itself, not a descendant).
struct Reaper {
    void onRemoved(Event& e) {
        // REMOVED bubbles, so the removal of a child arrives here too and must not stop its
        // parent's tween.
        if (e.target() != e.currentTarget()) return;
        auto* node = dynamic_cast<DisplayObject*>(e.currentTarget());
        if (!node) return;
        App::tween().tweens().killTweensOf(node);
        // A node that is added back gets its listeners again with its next endless tween.
        node->removeListenersOf(this);
    }
};
// Static because the targets' listeners refer to this one object by address.
Reaper& reaper() {
    static Reaper r;
    return r;
}

TweenUtil::TweenPtr start(const std::shared_ptr<DisplayObject>& target, double time,
                          const platform::tween::DisplayTween::Values& values, int repeatCount,
                          double repeatDelay, bool yoyo) {
    if (!target) return nullptr;
    platform::tween::TweenVars vars;
    vars.repeat = repeatCount;
    vars.repeatDelay = repeatDelay;
    vars.yoyo = yoyo;
    if (repeatCount < 0) {
        // REMOVED covers the target being taken from its parent, REMOVED_FROM_STAGE also an
        // ancestor leaving the stage with the target inside.
        target->addEventListener(Event::REMOVED, &reaper(), &Reaper::onRemoved);
        target->addEventListener(Event::REMOVED_FROM_STAGE, &reaper(), &Reaper::onRemoved);
    }
    return platform::tween::DisplayTween::to(App::tween().tweens(), target, time, values, vars);
}

}  // namespace

TweenUtil::TweenPtr TweenUtil::tweenAlpha(const std::shared_ptr<DisplayObject>& target, double time,
                                          double alpha, int repeatCount, double repeatDelay, bool yoyo) {
    return start(target, time, {{"alpha", alpha}}, repeatCount, repeatDelay, yoyo);
}

TweenUtil::TweenPtr TweenUtil::tweenScale(const std::shared_ptr<DisplayObject>& target, double time,
                                          double scale, int repeatCount, double repeatDelay, bool yoyo) {
    // The scale is an end value, not a factor: an object at 2 shrinks to 1.2.
    return start(target, time, {{"scaleX", scale}, {"scaleY", scale}}, repeatCount, repeatDelay, yoyo);
}

TweenUtil::TweenPtr TweenUtil::tweenPosition(const std::shared_ptr<DisplayObject>& target, double time,
                                             double dx, double dy, int repeatCount, double repeatDelay,
                                             bool yoyo) {
    // Checked here as well as in start, because the next line already reads the target's position.
    // With x at 100 and dx 10 the end is 110; a call made while x is passing 104 aims at 114.
    if (!target) return nullptr;
    return start(target, time, {{"x", target->x() + dx}, {"y", target->y() + dy}}, repeatCount, repeatDelay,
                 yoyo);
}

}  // namespace fw::utils::kvb
