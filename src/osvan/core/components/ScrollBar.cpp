/*
 * Drives a slider from step buttons, the wheel and touch drags on a target object. The slider
 * holds the value, range and direction, so each input ends in setValue, and the slider's CHANGE is
 * sent on as the bar's own. A touch drag runs from onTargetDown through onStageMove to onStageUp,
 * which starts a throw; a held button repeats by timer. Stage listeners and timers live only
 * during a gesture, so endDrag and endRepeat must run however it ends.
 */
#include "osvan/core/components/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "Config.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Slider.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/utils/Context.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Application.h"
#include "platform/tween/Ease.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::PropKind;

namespace {

double nowMs() {
    auto* app = platform::runtime::Application::current();
    // Without an application the clock stands at 0, which later gives a throw speed of 0.
    return app ? static_cast<double>(app->now()) : 0.0;
}

// A node counts as inside itself; a null node is inside nothing.
bool inside(const DisplayObject* node, const DisplayObject* ancestor) {
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

ScrollBar::ScrollBar(std::optional<std::string> skin)
    : initSkin_(std::move(skin)),
      touchScrollEnable_(Config::touchScrollEnable),
      mouseWheelEnable_(Config::mouseWheelEnable) {}

ScrollBar::~ScrollBar() {
    // The throw's getter and setter hold this pointer, and so do the timers and the stage and
    // target listeners. They have to be gone before the object is.
    stopTween();
    if (dragging_) endDrag();
    if (repeatDir_) endRepeat();
    detachTarget();
}

double ScrollBar::SafeDis() {
    // The distance a press may wander before it counts as a drag, scaled with the screen density:
    // 5 at a scale of 2 gives 10.
    return Config::SafeDisList * utils::Context::DpiScale();
}

void ScrollBar::preinitialize() {
    Component::preinitialize();
    // The slider and the buttons have to receive the mouse themselves.
    setMouseChildren(true);
}

void ScrollBar::createChildren() {
    slider_ = Component::create<Slider>();
    upButton_ = Component::create<Button>();
    downButton_ = Component::create<Button>();
    addChild(slider_);
    addChild(upButton_);
    addChild(downButton_);
}

void ScrollBar::constructed() {
    // Hidden at first; setScroll shows the bar once there is a range, if autoHide_ is on.
    setVisible(false);
    slider_->setShowLabel(false);
    slider_->addEventListener(Event::CHANGE, this, &ScrollBar::onSliderChange);
    slider_->setSlider(0, 0, 0);
    upButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::onButtonDown);
    downButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::onButtonDown);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollBar::onGone);
    addEventListener(Event::DEACTIVATE, this, &ScrollBar::onGone);
    if (initSkin_) setSkin(initSkin_);
}

double ScrollBar::value() const {
    return slider_->value();
}
void ScrollBar::setValue(double v) {
    slider_->setValue(v);
}
double ScrollBar::min() const {
    return slider_->min();
}
void ScrollBar::setMin(double v) {
    slider_->setMin(v);
}
double ScrollBar::max() const {
    return slider_->max();
}
void ScrollBar::setMax(double v) {
    slider_->setMax(v);
}
const std::string& ScrollBar::direction() const {
    return slider_->direction();
}
void ScrollBar::setDirection(const std::string& v) {
    slider_->setDirection(v);
}
bool ScrollBar::isVertical() const {
    return slider_->isVertical();
}
std::optional<std::string> ScrollBar::sizeGrid() const {
    return slider_->sizeGrid();
}
void ScrollBar::setSizeGrid(const std::optional<std::string>& v) {
    slider_->setSizeGrid(v);
}

void ScrollBar::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    slider_->setSkin(v);
    // Put off, so a direction set right after the skin is still taken into account.
    callLater(&ScrollBar::layoutButtons);
}

void ScrollBar::setShowButtons(bool v) {
    showButtons_ = v;
    callLater(&ScrollBar::layoutButtons);
}

void ScrollBar::layoutButtons() {
    upButton_->setVisible(showButtons_);
    downButton_->setVisible(showButtons_);
    if (showButtons_ && skin_) {
        upButton_->setSkin(*skin_ + "$up");
        downButton_->setSkin(*skin_ + "$down");
    }
    // The slider starts where the up button ends. This must precede layoutParts, which places the
    // down button from the slider's position.
    if (isVertical())
        slider_->setY(upButton_->height());
    else
        slider_->setX(upButton_->width());
    layoutParts();
}

void ScrollBar::changeSize() {
    Component::changeSize();
    layoutParts();
}

void ScrollBar::layoutParts() {
    if (isVertical()) {
        // A bar 200 high with buttons of 17 leaves 166 for the slider and puts the down button at
        // 183. The floor of 0 covers a bar shorter than its two buttons.
        slider_->setHeight(std::max(0.0, height() - upButton_->height() - downButton_->height()));
        downButton_->setY(slider_->y() + slider_->height());
        contentWidth_ = slider_->width();
        contentHeight_ = downButton_->y() + downButton_->height();
    } else {
        slider_->setWidth(std::max(0.0, width() - upButton_->width() - downButton_->width()));
        downButton_->setX(slider_->x() + slider_->width());
        contentWidth_ = downButton_->x() + downButton_->width();
        contentHeight_ = slider_->height();
    }
}

void ScrollBar::setScroll(double min, double max, double value) {
    // Finishes a waiting resize first. changeSize is virtual, so calling it through the base class
    // pointer reaches the override here.
    exeCallLater(&Component::changeSize);
    slider_->setSlider(min, max, value);
    // A maximum of 300 enables the buttons and shows the thumb. Content 20 shorter than its panel
    // gives -20: the buttons are disabled, the thumb disappears, and with autoHide_ the whole bar
    // does too.
    upButton_->setDisabled(max <= 0);
    downButton_->setDisabled(max <= 0);
    slider_->bar()->setVisible(max > 0);
    if (autoHide_) setVisible(max > min);
}

void ScrollBar::setThumbPercent(double v) {
    // The thumb is a share of the slider's length, so a waiting resize has to be laid out before
    // it is read.
    exeCallLater(&Component::changeSize);
    thumbPercent_ = v;
    // A slider 200 long at 0.25 gives a thumb of 50. The minimum keeps the thumb large enough to
    // grab when the content is very long.
    const double len = std::max(std::floor(slider_->length() * v), double(Styles::scrollBarMinNum));
    if (isVertical())
        slider_->bar()->setHeight(len);
    else
        slider_->bar()->setWidth(len);
}

void ScrollBar::setTouchScrollEnable(bool v) {
    touchScrollEnable_ = v;
    // Attaches again so that the listeners match the new flag.
    attachTarget();
}

void ScrollBar::setMouseWheelEnable(bool v) {
    mouseWheelEnable_ = v;
    attachTarget();
}

void ScrollBar::setTarget(const std::shared_ptr<DisplayObject>& t) {
    // Must come before target_ changes, since detachTarget finds the old object through it.
    detachTarget();
    target_ = t;
    attachTarget();
}

void ScrollBar::detachTarget() {
    if (!attached_) return;
    // The target may have gone already: only a live one is touched.
    if (auto t = target_.lock(); t.get() == attached_) {
        // Both listeners are removed whatever the flags say now, as they may have changed since
        // attaching.
        t->removeEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollBar::onTargetWheel);
        t->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::onTargetDown);
    }
    attached_ = nullptr;
}

void ScrollBar::attachTarget() {
    // Detaching first makes repeated calls harmless: no listener is left over from an earlier
    // setting.
    detachTarget();
    auto t = target_.lock();
    if (!t) return;
    if (mouseWheelEnable_) t->addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollBar::onTargetWheel);
    if (touchScrollEnable_) t->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::onTargetDown);
    attached_ = t.get();
}

void ScrollBar::onSliderChange(Event&) {
    sendEvent(Event::CHANGE);
    if (changeHandler) changeHandler->executeWith(handlers::HandlerArgs{value()});
}

void ScrollBar::onButtonDown(MouseEvent& e) {
    // The direction also marks a repeat in progress; 0 means that no button is held.
    repeatDir_ = e.currentTarget() == upButton_.get() ? -1 : 1;
    // Steps once at once, so a short click moves the bar. Holding on starts the frame-by-frame
    // repeat after the delay.
    repeatStep();
    App::timer().doOnce(Styles::scrollBarDelayTime, this, &ScrollBar::startRepeat);
    // Listens on the stage because the pointer may have left the button by the time it is
    // released.
    if (auto* stage = App::stage())
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::onButtonUp);
}

void ScrollBar::startRepeat() {
    App::timer().doFrameLoop(1, this, &ScrollBar::repeatStep);
}

void ScrollBar::repeatStep() {
    setValue(value() + repeatDir_ * scrollSize_);
}

void ScrollBar::onButtonUp(MouseEvent&) {
    endRepeat();
}

void ScrollBar::endRepeat() {
    repeatDir_ = 0;
    if (auto* stage = App::stage())
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::onButtonUp);
    // Clears both timers, since the release may come before or after the repeat has begun.
    App::timer().clearTimer(this, &ScrollBar::startRepeat);
    App::timer().clearTimer(this, &ScrollBar::repeatStep);
}

void ScrollBar::setTargetChildrenInput(bool on) {
    if (auto t = target_.lock())
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(t.get())) c->setMouseChildren(on);
}

void ScrollBar::onTargetDown(MouseEvent& e) {
    // Lets the target's children take input again, in case an earlier drag left them shut out.
    setTargetChildrenInput(true);
    // The bar can itself be a child of its target, as in Panel; a press on the bar is left to the
    // slider and buttons.
    if (inside(dynamic_cast<const DisplayObject*>(e.target()), this)) return;
    auto* stage = App::stage();
    if (!stage) return;
    // A press catches content that is still gliding, before its value is taken as the start.
    stopTween();
    newValue_ = oldValue_ = value();
    newTime_ = oldTime_ = nowMs();
    // Measured in the bar's own coordinates, so that drag distances match its scale.
    lastCoord_ = axisOf(globalToLocal({e.stageX, e.stageY}));
    pressStage_ = {e.stageX, e.stageY};
    dragging_ = true;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBar::onStageMove);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::onStageUp);
}

void ScrollBar::onStageMove(MouseEvent& e) {
    const double dist = std::abs(isVertical() ? e.stageY - pressStage_.y : e.stageX - pressStage_.x);
    // Measured from the press point along the scroll axis. lastCoord_ is left alone here, so the
    // first move beyond the limit also covers the distance held back.
    if (dist <= SafeDis()) return;
    // Keeps the release of a drag from acting as a click on a child.
    setTargetChildrenInput(false);
    const double coord = axisOf(globalToLocal({e.stageX, e.stageY}));
    // Content follows the pointer: from 100 to 90 raises a value of 40 to 50.
    setValue(value() + (lastCoord_ - coord));
    lastCoord_ = coord;
    const double now = nowMs();
    // Keeps two samples and moves the newer into the older place once that is more than 50 ms old,
    // so the release speed reflects recent movement and not the whole drag.
    if (now - oldTime_ > 50) {
        oldValue_ = newValue_;
        oldTime_ = newTime_;
        newValue_ = value();
        newTime_ = now;
    }
}

void ScrollBar::onStageUp(MouseEvent&) {
    endDrag();
    const double elapsed = (nowMs() - oldTime_) / 1000;
    // A release in the same millisecond as the sample has no defined speed: it throws at rest.
    const double speed = elapsed > 0 ? (value() - oldValue_) / elapsed : 0;
    platform::tween::InertiaThrow::Params p;
    p.velocity = speed;
    p.resistance = 300;
    p.min = 0;
    p.max = max();
    p.minDuration = 0.3;
    p.maxDuration = 10;
    p.ease = &platform::tween::Ease::quintOut;
    platform::tween::TweenProperty prop;
    // stopTween kills by this name, so the two must stay the same.
    prop.name = "value";
    prop.get = [this] { return value(); };
    prop.set = [this](double v) { setValue(v); };
    App::tween().tweens().throwProperty(this, std::move(prop), p);
}

void ScrollBar::endDrag() {
    dragging_ = false;
    if (auto* stage = App::stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBar::onStageMove);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::onStageUp);
    }
    // Undoes the block set in onStageMove; without it the target's children would stay dead to the
    // mouse.
    setTargetChildrenInput(true);
}

void ScrollBar::onGone(Event&) {
    // Once the bar leaves the stage or the application loses focus, the mouse-up may never arrive,
    // so gestures in progress are closed here.
    if (dragging_) endDrag();
    if (repeatDir_) endRepeat();
    slider_->endDrag();
}

void ScrollBar::stopTween() {
    App::tween().tweens().killTweensOf(this, "value");
}

bool ScrollBar::throwing() const {
    return App::tween().tweens().isTweening(this);
}

void ScrollBar::onTargetWheel(MouseEvent& e) {
    const double step = 3 * scrollSize_;
    // With scrollSize_ 10, a negative delta adds 30 and any other takes 30 away.
    setValue(value() + (e.delta < 0 ? step : -step));
    // At either end the event travels on, so a scrolling area around this one can take over.
    if (value() > min() && value() < max()) e.stopPropagation();
}

void ScrollBar::setDataSource(const Value& v) {
    if (v.isNumber() || v.isString()) {
        setValue(utils::ValueConvert::toReal(v));
        return;
    }
    Component::setDataSource(v);
}

const PropertyTable& ScrollBar::properties() const {
    // One table for all bars, built on first use; other names fall back to the component table.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using S = ScrollBar;
        p.add<S>("skin", PropKind::Text, [](S& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<S>("direction", PropKind::Text, [](S& c, const Value& v) { c.setDirection(v.asString()); });
        p.add<S>("value", PropKind::Real, [](S& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<S>("min", PropKind::Real, [](S& c, const Value& v) { c.setMin(v.asNumber()); });
        p.add<S>("max", PropKind::Real, [](S& c, const Value& v) { c.setMax(v.asNumber()); });
        p.add<S>("sizeGrid", PropKind::Text, [](S& c, const Value& v) { c.setSizeGrid(v.asString()); });
        p.add<S>("scrollSize", PropKind::Real, [](S& c, const Value& v) { c.setScrollSize(v.asNumber()); });
        p.add<S>("thumbPercent", PropKind::Real,
                 [](S& c, const Value& v) { c.setThumbPercent(v.asNumber()); });
        p.add<S>("autoHide", PropKind::Bool, [](S& c, const Value& v) { c.setAutoHide(v.asBool()); });
        p.add<S>("showButtons", PropKind::Bool, [](S& c, const Value& v) { c.setShowButtons(v.asBool()); });
        p.add<S>("touchScrollEnable", PropKind::Bool,
                 [](S& c, const Value& v) { c.setTouchScrollEnable(v.asBool()); });
        p.add<S>("mouseWheelEnable", PropKind::Bool,
                 [](S& c, const Value& v) { c.setMouseWheelEnable(v.asBool()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
