/*
 * Gathers stateless helpers for points, display effects and input focus. Only the blink goes on
 * after its call returns: tweenScale starts one tween that counts seconds, and blinkAlpha turns
 * each moment into an alpha. The other helpers finish their work within the call.
 */
#include "fw/utils/kvb/KvbUtil.h"

#include <cmath>
#include <numbers>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

using platform::display::DisplayObject;
using platform::display::Point;
using platform::runtime::DeviceClock;

namespace fw::utils::kvb {

double KvbUtil::timestamp() {
    return DeviceClock::nowMilliseconds();
}

Point KvbUtil::getLocalized(const DisplayObject& from, const Point& point, const DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(point));
}

namespace {
// The blink's alpha at t seconds from its start alpha a0, each step eased as a tween of its own.
double blinkAlpha(double t, double a0) {
    const auto ease = platform::tween::Ease::kDefault;
    // The phases add up to 0.3 + 4 * 0.2 + 0.5 = 1.6 s, and kSeconds in tweenScale has to match: a
    // shorter tween would cut off the return to 1.
    constexpr double low = 0.4, first = 0.3, swing = 0.2, swings = 4, last = 0.5;
    if (t < first) return a0 + (low - a0) * ease(t / first);
    t -= first;
    if (t < swing * swings) {
        // Even swings rise from 0.4 to 1 and odd ones run the same curve backwards, so an even
        // number of swings ends at 0.4, where the last phase begins. At 0.75 s, 0.45 s of this
        // phase have passed: cycle is 2 and u is 0.25, a quarter into a rise.
        const double cycle = std::floor(t / swing), u = t / swing - cycle;
        const bool back = static_cast<int>(cycle) % 2 == 1;
        return low + (1 - low) * ease(back ? 1 - u : u);
    }
    t -= swing * swings;
    return t < last ? low + (1 - low) * ease(t / last) : 1;
}
}  // namespace

std::shared_ptr<platform::tween::Tween> KvbUtil::tweenScale(
    const std::shared_ptr<DisplayObject>& target, const osvan::core::handlers::HandlerPtr& handler) {
    if (!target) return nullptr;
    constexpr double kSeconds = 1.6;
    // Held weakly, so a running blink does not keep the object alive; once it is gone the setter
    // does nothing.
    std::weak_ptr<DisplayObject> weak = target;
    // Shared because the setter and onStart must see the same value. onStart reads the alpha
    // afresh, so a change made between this call and the tween's start is respected.
    auto from = std::make_shared<double>(target->alpha());
    platform::tween::TweenVars vars;
    // The tween runs the clock of the blink; the three steps are worked out from it.
    vars.ease = platform::tween::Ease::linear;
    // Going from 0 to kSeconds within kSeconds makes the tweened value the elapsed seconds that
    // blinkAlpha expects.
    vars.properties.push_back({"blink", [] { return 0.0; },
                               [weak, from](double t) {
                                   if (auto o = weak.lock()) o->setAlpha(blinkAlpha(t, *from));
                               },
                               kSeconds});
    vars.onStart = [weak, from] {
        if (auto o = weak.lock()) *from = o->alpha();
    };
    vars.onComplete = [handler] {
        if (handler) handler->execute();
    };
    return App::tween().tweens().to(target.get(), kSeconds, std::move(vars));
}

std::vector<Point> KvbUtil::getEllipsePoint(double a, double b, int n, const Point& offset, double start) {
    std::vector<Point> out;
    for (int i = 0; i < n; ++i) {
        // With a = 100, b = 50, n = 4, no offset and the default start, the points are (-100, 0),
        // (0, -50), (100, 0) and (0, 50). The offset is added after rounding, so its fraction
        // survives. An n of zero or less gives an empty list.
        double angle = start + i * 2 * std::numbers::pi / n;
        out.push_back({std::floor(a * std::cos(angle) + 0.5) + offset.x,
                       std::floor(b * std::sin(angle) + 0.5) + offset.y});
    }
    return out;
}

std::vector<std::shared_ptr<platform::display::BitmapFilter>> KvbUtil::filter(std::uint32_t color,
                                                                              double alpha, double blurX,
                                                                              double blurY, double strength,
                                                                              int quality) {
    return {std::make_shared<platform::display::GlowFilter>(color, alpha, blurX, blurY, strength, quality)};
}

void KvbUtil::initToggleBtn(const std::vector<std::shared_ptr<DisplayObject>>& items) {
    for (const auto& item : items) {
        // Null items and objects that are no Sprite are skipped.
        if (auto* s = dynamic_cast<platform::display::Sprite*>(item.get())) {
            s->setButtonMode(true);
            s->setUseHandCursor(true);
            s->setMouseChildren(false);
        }
    }
}

void KvbUtil::focusTextInput(platform::display::TextField& field, bool focus) {
    auto* stage = field.stage();
    if (!stage) return;
    if (!focus) {
        // Focus is dropped only if this field holds it, so another field's focus is left alone.
        if (stage->focus() == &field) stage->setFocus(nullptr);
        return;
    }
    stage->setFocus(&field);
    field.setSelection(field.length(), field.length());
}

void KvbUtil::blackEnableInteractDis(DisplayObject& object, bool disabled) {
    std::vector<std::shared_ptr<platform::display::BitmapFilter>> grey;
    if (disabled) grey.push_back(Sutil::BlackMc());
    // This replaces the whole filter list, so either value of disabled also removes a glow set
    // earlier.
    object.setFilters(grey);
    object.setMouseEnabled(!disabled);
    // The object's own mouse flag does not cover its children, so a container needs both. Enabling
    // turns the children on even if they were off before the object was disabled.
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&object))
        c->setMouseChildren(!disabled);
}

}  // namespace fw::utils::kvb
