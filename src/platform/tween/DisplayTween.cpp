#include "platform/tween/DisplayTween.h"

#include <stdexcept>

namespace platform::tween {

namespace {

using display::DisplayObject;
using Getter = double (*)(const DisplayObject&);
using Setter = void (*)(DisplayObject&, double);

struct Accessor {
    std::string_view name;
    Getter get;
    Setter set;
    bool colour;
};

const Accessor kAccessors[] = {
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.setX(v); }, false},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.setY(v); }, false},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }, false},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }, false},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }, false},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }, false},
    {"width", [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }, false},
    {"height", [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }, false},
    {"color", [](const DisplayObject& o) { return double(o.colorTransform().color()); },
     [](DisplayObject& o, double v) {
         display::ColorTransform ct = o.colorTransform();
         ct.setColor(static_cast<std::uint32_t>(v));
         o.setColorTransform(ct);
     },
     true},
};

TweenVars withValues(const std::shared_ptr<DisplayObject>& target, const DisplayTween::Values& values,
                     TweenVars options) {
    for (const auto& [name, value] : values)
        options.properties.push_back(DisplayTween::property(target, name, value));
    return options;
}

}  // namespace

TweenProperty DisplayTween::property(const std::shared_ptr<DisplayObject>& target, std::string_view name,
                                     double value) {
    for (const Accessor& a : kAccessors) {
        if (a.name != name) continue;
        std::weak_ptr<DisplayObject> weak = target;
        Getter get = a.get;
        Setter set = a.set;
        return {std::string(name),
                [weak, get] {
                    auto o = weak.lock();
                    return o ? get(*o) : 0.0;
                },
                [weak, set](double v) {
                    if (auto o = weak.lock()) set(*o, v);
                },
                value, a.colour};
    }
    throw std::invalid_argument("display objects have no tweenable property \"" + std::string(name) + "\"");
}

std::shared_ptr<Tween> DisplayTween::to(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                        double seconds, const Values& values, TweenVars options) {
    return tweens.to(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::from(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                          double seconds, const Values& values, TweenVars options) {
    return tweens.from(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::throwProperty(TweenManager& tweens,
                                                   const std::shared_ptr<DisplayObject>& target,
                                                   std::string_view name, const InertiaThrow::Params& params,
                                                   std::function<void()> onComplete) {
    return tweens.throwProperty(target.get(), property(target, name, 0), params, std::move(onComplete));
}

}  // namespace platform::tween
