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
#include "platform/tween/DisplayTween.h"

using platform::display::DisplayObject;
using platform::display::Point;
using platform::runtime::DeviceClock;
using platform::tween::DisplayTween;

namespace fw::utils::kvb {

double KvbUtil::timestamp() {
    return DeviceClock::nowMilliseconds();
}

Point KvbUtil::getLocalized(const DisplayObject& from, const Point& point, const DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(point));
}

void KvbUtil::tweenScale(const std::shared_ptr<DisplayObject>& target,
                         const osvan::core::handlers::HandlerPtr& handler) {
    if (!target) return;
    auto& tweens = App::tween().tweens();
    std::weak_ptr<DisplayObject> weak = target;
    platform::tween::TweenVars last;
    last.onComplete = [handler] {
        if (handler) handler->execute();
    };
    platform::tween::TweenVars swing;
    swing.repeat = 3;
    swing.yoyo = true;
    swing.onComplete = [weak, last, &tweens] {
        if (auto t = weak.lock()) DisplayTween::to(tweens, t, 0.5, {{"alpha", 1}}, last);
    };
    platform::tween::TweenVars first;
    first.onComplete = [weak, swing, &tweens] {
        if (auto t = weak.lock()) DisplayTween::to(tweens, t, 0.2, {{"alpha", 1}}, swing);
    };
    DisplayTween::to(tweens, target, 0.3, {{"alpha", 0.4}}, first);
}

std::vector<Point> KvbUtil::getEllipsePoint(double a, double b, int n, const Point& offset, double start) {
    std::vector<Point> out;
    for (int i = 0; i < n; ++i) {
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
        if (stage->focus() == &field) stage->setFocus(nullptr);
        return;
    }
    stage->setFocus(&field);
    field.setSelection(field.length(), field.length());
}

void KvbUtil::blackEnableInteractDis(DisplayObject& object, bool disabled) {
    std::vector<std::shared_ptr<platform::display::BitmapFilter>> grey;
    if (disabled) grey.push_back(Sutil::BlackMc());
    object.setFilters(grey);
    object.setMouseEnabled(!disabled);
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&object))
        c->setMouseChildren(!disabled);
}

}  // namespace fw::utils::kvb
