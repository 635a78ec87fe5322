/*
 * Keeps an element's size, position and state, and puts off the costly reactions to a change.
 * Setters store the value and queue changeSize or resetPosition in App::render() under a key of
 * component and method, so several changes before the next pass end in one call. Reading width()
 * or height() runs a pending resetPosition first, so callers see settled numbers. changeSize sends
 * RESIZE, anchored children listen for it on their parent and queue their own resetPosition, and
 * in this way a resize travels down the tree. Values from layouts and data enter by name through
 * setProperty and end in the same setters.
 */
#include "osvan/core/components/Component.h"

#include <algorithm>
#include <functional>

#include "App.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/utils/Context.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlMarks.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using utils::PropKind;

namespace {

// Unset sizes are not-a-number, which never equals itself; without the second test, unsetting a
// size that is already unset would queue calls again.
bool sameSize(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Decides whether a tip is worth listening for: nothing, an empty text, a null handler and an
// empty function count as false, a Value by its own conversion, and types not tested here as true.
bool truthy(const std::any& v) {
    if (!v.has_value()) return false;
    if (const auto* s = std::any_cast<std::string>(&v)) return !s->empty();
    if (const auto* h = std::any_cast<handlers::HandlerPtr>(&v)) return *h != nullptr;
    if (const auto* f = std::any_cast<std::function<void()>>(&v)) return static_cast<bool>(*f);
    if (const auto* val = std::any_cast<Value>(&v)) return utils::ValueConvert::toBool(*val);
    return true;
}

bool sameTip(const std::any& a, const std::any& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a.has_value()) return true;
    if (a.type() != b.type()) return false;
    if (const auto* s = std::any_cast<std::string>(&a)) return *s == *std::any_cast<std::string>(&b);
    if (const auto* h = std::any_cast<handlers::HandlerPtr>(&a))
        return *h == *std::any_cast<handlers::HandlerPtr>(&b);
    // Functions can't be compared, so two function tips count as different even when they are
    // copies of each other, and the new one is stored.
    return false;
}

}  // namespace

Component::Component() {
    // tabEnabled is off on every node already: setting it would make the node's rare fields.
    setMouseChildren(false);
    setTabChildren(false);
}

// Queued calls and the parent's listener both refer to this object by plain pointer, so both must
// go before it does. The parent is held weakly: if it died first, lock() gives null and there is
// nothing to detach from.
Component::~Component() {
    App::clearJobsOf(this);
    if (auto p = watchedParent_.lock())
        p->removeEventListener(Event::RESIZE, this, &Component::onParentResize);
}

// Runs from create(), after the constructor has ended, because virtual calls made inside a
// constructor would not reach the overrides of the derived class. Subclasses rely on this order.
void Component::runHooks() {
    preinitialize();
    createChildren();
    initialize();
    constructed();
}

void Component::callLaterKeyed(const handlers::CallbackKey& key, void (*call)(const handlers::CallbackKey&)) {
    handlers::CallbackKey k = key;
    // Keyed by the component itself, so that a component going away drops its pending calls.
    k.owner = this;
    App::render().callLater(k, call);
}

// Moves and size changes are queued under the same keys as callLater's, as calls of the methods.
namespace {
bool unheardMovesQueued = false;
}  // namespace

void Component::setUnheardMovesQueued(bool queued) {
    unheardMovesQueued = queued;
}

// A move no one listens for sends nothing, so it queues no call: it notes the pass its call would
// have run in, and the flush is still asked for, as the call would have. A listener of "move" added
// before that pass begins gets the call then (see listenerCountChanged).
void Component::placementChanged() {
    if (!moveHeard_ && !unheardMovesQueued) {
        auto& r = App::render();
        // With 7 passes begun this notes 8, the pass the call would have run in. Later unheard
        // moves before that pass note the same number again.
        moveUnsentFor_ = r.passesBegun() + 1;
        if (r.requestFlush) r.requestFlush();
        return;
    }
    callLaterKeyed(handlers::CallbackKey::of(this, &Component::sendMove),
                   &handlers::CallbackKey::callMember<Component>);
}

void Component::listenerCountChanged(const std::string& type, std::size_t count) {
    Sprite::listenerCountChanged(type, count);
    if (type != events::UIEvent::MOVE) return;
    // Kept as a flag so that placementChanged, which runs on every move, needs no listener lookup.
    moveHeard_ = count > 0;
    // If 8 was noted and 7 passes have begun, 7 + 1 matches and the move is still sent. Once pass
    // 8 has begun the sum is 9, and the move counts as past.
    if (moveHeard_ && moveUnsentFor_ != 0 && moveUnsentFor_ == App::render().passesBegun() + 1)
        callLaterKeyed(handlers::CallbackKey::of(this, &Component::sendMove),
                       &handlers::CallbackKey::callMember<Component>);
    moveUnsentFor_ = 0;
}

// Uses the same key as callLater(&Component::changeSize) in setWidth, so a new width and a new
// scale before one pass give a single RESIZE.
void Component::sizeChanged() {
    callLaterKeyed(handlers::CallbackKey::of(this, &Component::changeSize),
                   &handlers::CallbackKey::callMember<Component>);
}

// The owner has to be filled in just as callLaterKeyed does it, or the key would not match the
// queued call.
void Component::exeCallLaterKeyed(const handlers::CallbackKey& key) {
    handlers::CallbackKey k = key;
    k.owner = this;
    App::render().exeCallLater(k);
}

void Component::sendEvent(const std::string& type, std::any data) {
    if (!hasEventListener(type)) return;
    events::UIEvent e(type, std::move(data));
    dispatchEvent(e);
}

void Component::remove() {
    if (auto* p = parent()) p->removeChild(this);
}

void Component::settlePlacement() const {
    // Reading a position is not a change of the component: the anchoring only catches up.
    const_cast<Component*>(this)->exeCallLater(&Component::resetPosition);
}

void Component::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

// The pending anchoring goes first because left and right together may set width_. An explicit 0
// is returned as 0, while a content width of 0 means there is none and leads on to measuring.
double Component::width() {
    exeCallLater(&Component::resetPosition);
    if (!std::isnan(width_)) return width_;
    if (contentWidth_ != 0) return contentWidth_;
    return measureWidth();
}

double Component::height() {
    exeCallLater(&Component::resetPosition);
    if (!std::isnan(height_)) return height_;
    if (contentHeight_ != 0) return contentHeight_;
    return measureHeight();
}

// Finds the furthest right edge, counted from 0: children at x 10 with width 50 and at x 40 with
// width 30 give 70. Hidden children and room left of 0 add nothing. commitMeasure comes first so
// that a subclass can arrange its children before they are read.
double Component::measureWidth() {
    commitMeasure();
    double max = 0;
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        max = std::max(max, c->x() + c->layoutWidth());
    }
    return max;
}

double Component::measureHeight() {
    commitMeasure();
    double max = 0;
    for (const auto& c : children()) {
        if (!c->visible()) continue;
        max = std::max(max, c->y() + c->layoutHeight());
    }
    return max;
}

void Component::setWidth(double v) {
    // This check also ends the loop with resetPosition, which may call setWidth and so queue
    // itself again: the second run works out the same width and stops here.
    if (sameSize(v, width_)) return;
    width_ = v;
    callLater(&Component::changeSize);
    // Centred and right-anchored positions depend on the component's own width, so they are worked
    // out again.
    if (layOutEabled_) callLater(&Component::resetPosition);
}

void Component::setHeight(double v) {
    if (sameSize(v, height_)) return;
    height_ = v;
    callLater(&Component::changeSize);
    if (layOutEabled_) callLater(&Component::resetPosition);
}

void Component::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

// This is the deferred end of all size and scale changes; children anchored to this component
// learn of its new size from the event.
void Component::changeSize() {
    sendEvent(Event::RESIZE);
}

void Component::setSize(double w, double h) {
    setWidth(w);
    setHeight(h);
}

void Component::setBorder(int x, int y, int w, int h) {
    setX(x);
    setY(y);
    setSize(w, h);
}

void Component::setDisabled(bool v) {
    if (v == disabled_) return;
    disabled_ = v;
    setMouseEnabled(!v);
    // Applied without changing the wish that enabling restores.
    const bool wish = mouseChildrenWish_;
    setMouseChildren(!v && wish);
    // setMouseChildren reports back through mouseChildrenChanged, which has just overwritten the
    // wish with false when disabling. Putting it back lets enabling restore a wish of true.
    // mouseEnabled has no such memory: enabling turns it on whatever it was before.
    mouseChildrenWish_ = wish;
    utils::ObjectUtils::gray(*this, v);
    // Greyed and taking no tap, as meant: the control census passes it over.
    platform::render::ControlMarks::markInert(*this, v ? "disabled" : "");
}

void Component::doubleClickChanged() {
    const bool v = doubleClickEnabled();
    for (const auto& c : children())
        if (c->isInteractive()) c->setDoubleClickEnabled(v);
}

// Each key of an object is tried as a property of the most derived class. Keys without a property
// are skipped silently, since the result of setProperty is dropped; other kinds of value are only
// stored.
void Component::setDataSource(const Value& v) {
    dataSource_ = v;
    if (!v.isObject()) return;
    for (const auto& [key, value] : v.asObject().members())
        setProperty(key, value);
}

void Component::setToolTip(std::any v) {
    // An equal tip changes nothing, so its listeners are neither added nor removed again.
    if (sameTip(v, toolTip_)) return;
    toolTip_ = std::move(v);
    using platform::events::MouseEvent;
    if (truthy(toolTip_)) {
        addEventListener(MouseEvent::ROLL_OVER, this, &Component::onRollOver);
        addEventListener(MouseEvent::ROLL_OUT, this, &Component::onRollOut);
    } else {
        removeEventListener(MouseEvent::ROLL_OVER, this, &Component::onRollOver);
        removeEventListener(MouseEvent::ROLL_OUT, this, &Component::onRollOut);
    }
}

// Dispatched directly, because sendEvent would drop the event when this component has no listener
// of its own for it. The tip travels as it was set, so the receiver must handle a text, a handler
// or a function.
void Component::onRollOver(Event&) {
    events::UIEvent e(events::UIEvent::SHOW_TIP, toolTip_, true);
    dispatchEvent(e);
}

void Component::onRollOut(Event&) {
    events::UIEvent e(events::UIEvent::HIDE_TIP, toolTip_, true);
    dispatchEvent(e);
}

// The slot is one of this object's anchor fields. The first anchor set switches layout on for
// good, so the two listeners are added once; unsetting an anchor later only makes resetPosition
// pass over it.
void Component::setAnchor(double& slot, double v) {
    slot = v;
    if (!layOutEabled_) {
        layOutEabled_ = true;
        addEventListener(Event::ADDED, this, &Component::onAddedOrRemoved);
        addEventListener(Event::REMOVED, this, &Component::onAddedOrRemoved);
    }
    callLater(&Component::resetPosition);
}

void Component::onAddedOrRemoved(Event& e) {
    // Only this component's own change of parent matters; an event aimed at another node must not
    // disturb the watched parent.
    if (e.target() != this) return;
    // The old parent is let go before a new one is taken, so a component that moves between
    // parents never follows two of them.
    if (auto old = watchedParent_.lock())
        old->removeEventListener(Event::RESIZE, this, &Component::onParentResize);
    watchedParent_.reset();
    if (e.type() == Event::ADDED && parent()) {
        parent()->addEventListener(Event::RESIZE, this, &Component::onParentResize);
        watchedParent_ = parent()->weak_from_this();
        callLater(&Component::resetPosition);
    }
}

void Component::onParentResize(Event&) {
    callLater(&Component::resetPosition);
}

// Each axis is settled on its own and the first anchor set wins: centerDiv, then center, then left
// or top, then right or bottom. Without a parent the position stays as it is. Asking a parent
// component for its size runs that parent's pending anchoring first, so nested anchors settle from
// the outside in.
void Component::resetPosition() {
    auto* p = parent();
    if (!p) return;
    double pw, ph;
    if (auto* pc = dynamic_cast<Component*>(p)) {
        if (pc->anchorsInUnscaledUnits()) {
            pw = pc->width() / pc->scaleX();
            ph = pc->height() / pc->scaleY();
        } else {
            pw = pc->width();
            ph = pc->height();
            // Only the width is tested, but both sizes are then taken from the Context.
            if (pw == 0) {
                auto& ctx = utils::Context::getInstance();
                pw = ctx.uiAdaptWidth();
                ph = ctx.uiAdaptHeight();
            }
        }
    } else {
        pw = p->width() / p->scaleX();
        ph = p->height() / p->scaleY();
    }

    if (!std::isnan(centerDivX_)) {
        // The value is a share of the free half. With a parent of 800 and a display width of 200,
        // h is 300: 0 centres at 300, -1 gives 0 and 1 gives 600, flush right. Going through an
        // integer drops fractions from h.
        const std::int32_t h = utils::ValueConvert::toInt32(pw - displayWidth()) >> 1;
        setX(h + centerDivX_ * h);
    } else if (!std::isnan(centerX_)) {
        // With the same sizes and centerX 10 this gives 300 + 10 = 310.
        setX((pw - displayWidth()) * 0.5 + centerX_);
    } else if (!std::isnan(left_)) {
        setX(left_);
        // Both sides set means stretching. The stored width is unscaled, so the scale is divided
        // out: a parent of 800, left 10, right 30 and scaleX 2 give 380, which shows as 760.
        if (!std::isnan(right_)) setWidth((pw - left_ - right_) / scaleX());
    } else if (!std::isnan(right_)) {
        setX(pw - displayWidth() - right_);
    }

    // The vertical axis follows the same rules, with top and bottom in place of left and right.
    if (!std::isnan(centerDivY_)) {
        const std::int32_t h = utils::ValueConvert::toInt32(ph - displayHeight()) >> 1;
        setY(h + centerDivY_ * h);
    } else if (!std::isnan(centerY_)) {
        setY((ph - displayHeight()) * 0.5 + centerY_);
    } else if (!std::isnan(top_)) {
        setY(top_);
        if (!std::isnan(bottom_)) setHeight((ph - top_ - bottom_) / scaleY());
    } else if (!std::isnan(bottom_)) {
        setY(ph - displayHeight() - bottom_);
    }
}

// A new child may change a measured size, so listeners hear of it at once and not in the next
// pass.
void Component::childAdded(DisplayObject& child) {
    if (doubleClickEnabled() && child.isInteractive()) child.setDoubleClickEnabled(true);
    notifyResize();
}

void Component::notifyResize() {
    auto* p = parent();
    if (!p) return;
    sendEvent(Event::RESIZE);
    if (p->hasEventListener(Event::RESIZE)) p->dispatchEvent(Event(Event::RESIZE));
}

// The value is converted to the property's kind before the setter sees it, so the setters in the
// table can read it as that type without checking.
bool Component::setProperty(std::string_view name, const Value& v) {
    const auto* prop = properties().find(name);
    if (!prop) return false;
    prop->set(*this, utils::ValueConvert::convert(v, prop->kind));
    return true;
}

const PropertyTable& Component::properties() const {
    return componentProperties();
}

// Built on first use and shared by all components. Tables of subclasses point to it as their base,
// so it has to live as long as they do.
const PropertyTable& Component::componentProperties() {
    static const PropertyTable t = [] {
        PropertyTable p;
        using C = Component;
        // A call through a member pointer is still virtual: setting "width" on a FrameClip reaches
        // FrameClip::setWidth and resizes its clip too.
        auto real = [&p](const char* n, void (C::*set)(double)) {
            p.add<C>(n, PropKind::Real, [set](C& c, const Value& v) { (c.*set)(v.asNumber()); });
        };
        auto flag = [&p](const char* n, void (*set)(C&, bool)) {
            p.add<C>(n, PropKind::Bool, [set](C& c, const Value& v) { set(c, v.asBool()); });
        };
        real("x", &C::setX);
        real("y", &C::setY);
        real("width", &C::setWidth);
        real("height", &C::setHeight);
        real("scaleX", &C::setScaleX);
        real("scaleY", &C::setScaleY);
        real("scale", &C::setScale);
        real("top", &C::setTop);
        real("bottom", &C::setBottom);
        real("left", &C::setLeft);
        real("right", &C::setRight);
        real("centerX", &C::setCenterX);
        real("centerY", &C::setCenterY);
        real("centerDivX", &C::setCenterDivX);
        real("centerDivY", &C::setCenterDivY);
        p.add<C>("alpha", PropKind::Real, [](C& c, const Value& v) { c.setAlpha(v.asNumber()); });
        p.add<C>("rotation", PropKind::Real, [](C& c, const Value& v) { c.setRotation(v.asNumber()); });
        flag("disabled", [](C& c, bool b) { c.setDisabled(b); });
        flag("mouseChildren", [](C& c, bool b) { c.setMouseChildren(b); });
        flag("doubleClickEnabled", [](C& c, bool b) { c.setDoubleClickEnabled(b); });
        flag("visible", [](C& c, bool b) { c.setVisible(b); });
        flag("mouseEnabled", [](C& c, bool b) { c.setMouseEnabled(b); });
        flag("buttonMode", [](C& c, bool b) { c.setButtonMode(b); });
        flag("useHandCursor", [](C& c, bool b) { c.setUseHandCursor(b); });
        flag("tabEnabled", [](C& c, bool b) { c.setTabEnabled(b); });
        flag("cacheAsBitmap", [](C& c, bool b) { c.setCacheAsBitmap(b); });
        p.add<C>("name", PropKind::Text, [](C& c, const Value& v) { c.setName(v.asString()); });
        p.add<C>("posBehavior", PropKind::Text, [](C& c, const Value& v) { c.posBehavior = v.asString(); });
        p.add<C>("blendMode", PropKind::Text, [](C& c, const Value& v) { c.setBlendMode(v.asString()); });
        // Shown and meant to take no tap (the reason): the control census passes it over.
        p.add<C>("inert", PropKind::Text,
                 [](C& c, const Value& v) { platform::render::ControlMarks::markInert(c, v.asString()); });
        // Meant to show only part of what it holds (the reason): the census's reach and text checks
        // pass it over.
        p.add<C>("cut", PropKind::Text,
                 [](C& c, const Value& v) { platform::render::ControlMarks::markCut(c, v.asString()); });
        p.add<C>("tag", PropKind::Any, [](C& c, const Value& v) { c.setTag(v); });
        p.add<C>("dataSource", PropKind::Any, [](C& c, const Value& v) { c.setDataSource(v); });
        // A tip set by name ends as a text or as nothing: nil clears it and takes the roll-over
        // listeners away, and other values become their text.
        p.add<C>("toolTip", PropKind::Any, [](C& c, const Value& v) {
            if (v.isString())
                c.setToolTip(v.asString());
            else
                c.setToolTip(v.isNil() ? std::any() : std::any(utils::ValueConvert::toText(v)));
        });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
