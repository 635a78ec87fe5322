/*
 * Turns property names into pairs of plain functions that read and write a display object, and
 * hands them to TweenManager. A name is looked up in one constant table; property() combines the
 * entry found with the object's address and a weak hold on its life. The to() and from() forms
 * append such properties to the caller's options before passing them on, while loop() fills a loop
 * property from the same table. No state is kept here between calls.
 */
#include "platform/tween/DisplayTween.h"

#include <initializer_list>
#include <stdexcept>

namespace platform::tween {

namespace {

using display::DisplayObject;
// On the object itself, so that a loop or a tween can hold them without a closure.
using Getter = double (*)(const void*);
using Setter = void (*)(void*, double);

// The pointer must have been made from a DisplayObject pointer, as property() and loop() do. One
// made from a derived class's pointer could hold a different address, and the cast back would not
// correct it.
const DisplayObject& object(const void* o) {
    return *static_cast<const DisplayObject*>(o);
}
DisplayObject& object(void* o) {
    return *static_cast<DisplayObject*>(o);
}

struct Accessor {
    std::string_view name;
    Getter get;
    Setter set;
    bool colour;
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers. A new
// property needs only a row here; its last field chooses blending per colour channel instead of as
// one number.
const Accessor kAccessors[] = {
    {"x", [](const void* o) { return object(o).x(); }, [](void* o, double v) { object(o).setX(v); }, false},
    {"y", [](const void* o) { return object(o).y(); }, [](void* o, double v) { object(o).setY(v); }, false},
    {"scaleX", [](const void* o) { return object(o).scaleX(); },
     [](void* o, double v) { object(o).setScaleX(v); }, false},
    {"scaleY", [](const void* o) { return object(o).scaleY(); },
     [](void* o, double v) { object(o).setScaleY(v); }, false},
    {"alpha", [](const void* o) { return object(o).alpha(); },
     [](void* o, double v) { object(o).setAlpha(v); }, false},
    {"rotation", [](const void* o) { return object(o).rotation(); },
     [](void* o, double v) { object(o).setRotation(v); }, false},
    {"width", [](const void* o) { return object(o).width(); },
     [](void* o, double v) { object(o).setWidth(v); }, false},
    {"height", [](const void* o) { return object(o).height(); },
     [](void* o, double v) { object(o).setHeight(v); }, false},
    {"color", [](const void* o) { return double(object(o).colorTransform().color()); },
     [](void* o, double v) {
         // The transform is changed as a copy and set back whole, so the change reaches the object
         // through its setter. A double holds every 32-bit colour exactly, so the trip through the
         // tween's number type loses nothing.
         display::ColorTransform ct = object(o).colorTransform();
         ct.setColor(static_cast<std::uint32_t>(v));
         object(o).setColorTransform(ct);
     },
     true},
};

// The reference returned points into the constant table and stays valid for the whole program.
// Names must match exactly, including case.
const Accessor& accessor(std::string_view name) {
    for (const Accessor& a : kAccessors)
        if (a.name == name) return a;
    throw std::invalid_argument("display objects have no tweenable property \"" + std::string(name) + "\"");
}

// One body serves both the vector of owned strings and the braced list of views. An unknown name
// throws from here, before the manager is called, so no tween is made with only some of its
// properties.
template <typename List>
TweenVars withValues(const std::shared_ptr<DisplayObject>& target, const List& values, TweenVars options) {
    // Room for all at once: none is moved by the list growing.
    options.properties.reserve(options.properties.size() + values.size());
    for (const auto& [name, value] : values)
        options.properties.push_back(DisplayTween::property(target, name, value));
    return options;
}

}  // namespace

TweenProperty DisplayTween::property(const std::shared_ptr<DisplayObject>& target, std::string_view name,
                                     double value) {
    const Accessor& a = accessor(name);
    TweenProperty p;
    // The name is taken from the table, not from the argument, whose characters may belong to a
    // temporary string of the caller.
    p.name = a.name;
    p.value = value;
    p.colour = a.colour;
    // The raw address is what the accessors are called with; the weak pointer beside it tells
    // whether that address may still be used.
    p.object = target.get();
    p.life = target;
    p.read = a.get;
    p.write = a.set;
    return p;
}

void DisplayTween::loop(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                        std::string_view name, LoopVars vars) {
    const Accessor& a = accessor(name);
    if (a.colour) throw std::invalid_argument("a colour is not looped");
    // The name is checked first, so a wrong name or the colour throws even when there is no
    // target.
    if (!target) return;
    DisplayObject* o = target.get();
    tweens.loop(o, {a.name, o, target, a.get, a.set}, std::move(vars));
}

std::shared_ptr<Tween> DisplayTween::to(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                        double seconds, const Values& values, TweenVars options) {
    return tweens.to(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::to(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                        double seconds, std::initializer_list<Named> values,
                                        TweenVars options) {
    return tweens.to(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::from(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                          double seconds, const Values& values, TweenVars options) {
    return tweens.from(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::from(TweenManager& tweens, const std::shared_ptr<DisplayObject>& target,
                                          double seconds, std::initializer_list<Named> values,
                                          TweenVars options) {
    return tweens.from(target.get(), seconds, withValues(target, values, std::move(options)));
}

std::shared_ptr<Tween> DisplayTween::throwProperty(TweenManager& tweens,
                                                   const std::shared_ptr<DisplayObject>& target,
                                                   std::string_view name, const InertiaThrow::Params& params,
                                                   std::function<void()> onComplete) {
    // property() needs a value but the end of a throw is not known here, so 0 is passed and params
    // describes the motion.
    return tweens.throwProperty(target.get(), property(target, name, 0), params, std::move(onComplete));
}

}  // namespace platform::tween
