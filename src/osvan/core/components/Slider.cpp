/*
 * Converts between a number and the place of a bar on its track, in both directions. setValue goes
 * from number to place: applyValue rounds, clamps and moves the bar, then announce tells the
 * listeners. A drag goes from place to number through valueAt and roundToTick, and announces only
 * when the rounded value changes. Its move and release listeners sit on the stage, so the pointer
 * may leave the bar, and endDrag must take them off again. Changes of min, max or tick run
 * applyValue later through callLater, without an announcement.
 */
#include "osvan/core/components/Slider.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::PropKind;

Slider::Slider(std::optional<std::string> skin) : initSkin_(std::move(skin)) {}

Slider::~Slider() {
    // During a drag the stage holds listeners bound to this object, and they must not outlive it.
    if (dragging_) endDrag();
}

void Slider::preinitialize() {
    Component::preinitialize();
    // Presses are taken by the bar and the track, which are children, so children must receive
    // mouse input.
    setMouseChildren(true);
}

void Slider::createChildren() {
    track_ = Component::create<Image>();
    bar_ = Component::create<Button>();
    label_ = Component::create<Label>();
    // The track is added first so that the bar and the label lie above it.
    addChild(track_);
    addChild(bar_);
    addChild(label_);
}

void Slider::constructed() {
    // Relies on createChildren() having run, since the bar and the track are used directly.
    bar_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onBarDown);
    track_->setSizeGrid("4,4,4,4");
    bar_->setSizeGrid("4,4,4,4");
    setAllowBackClick(true);
    // Once the slider leaves the stage or the application is deactivated, the mouse release may
    // never arrive, so either event ends the drag.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Slider::onGone);
    addEventListener(Event::DEACTIVATE, this, &Slider::onGone);
    if (initSkin_) setSkin(initSkin_);
}

double Slider::length() {
    return isVertical() ? height() : width();
}

double Slider::barLength() {
    return isVertical() ? bar_->height() : bar_->width();
}

void Slider::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    track_->setSkin(v);
    // The bar's skin is derived from the track's: "ui/slide" gives "ui/slide$bar". A null or empty
    // skin leaves the bar with none.
    bar_->setSkin(v && !v->empty() ? std::optional<std::string>(*v + "$bar") : std::nullopt);
    contentWidth_ = track_->width();
    contentHeight_ = track_->height();
    centreBar();
}

std::optional<std::string> Slider::sizeGrid() const {
    return track_->sizeGrid();
}

void Slider::setSizeGrid(const std::optional<std::string>& v) {
    track_->setSizeGrid(v);
    // Null reaches the track only; the bar keeps the grid it has.
    if (v) bar_->setSizeGrid(*v);
}

void Slider::setAllowBackClick(bool v) {
    allowBackClick_ = v;
    // The listener itself is the switch: onTrackDown() does not test allowBackClick_.
    if (v)
        track_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onTrackDown);
    else
        track_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onTrackDown);
}

void Slider::changeSize() {
    Component::changeSize();
    track_->setWidth(width());
    track_->setHeight(height());
    centreBar();
}

// Centres the bar across the axis, not along it: on a vertical slider a 12 wide bar on a 20 wide
// track gets x = 4.
void Slider::centreBar() {
    if (isVertical())
        bar_->setX((track_->width() - bar_->width()) * 0.5);
    else
        bar_->setY((track_->height() - bar_->height()) * 0.5);
}

double Slider::roundToTick(double v) const {
    // A tick of zero or less (or not a number) would divide by nothing: the value stays as it is.
    if (!(tick_ > 0) || !std::isfinite(v)) return v;
    // With a tick of 5, 12 becomes 2.4 ticks and ends at 10, while 13 becomes 2.6 ticks and ends
    // at 15.
    return utils::ValueConvert::roundHalfUp(v / tick_) * tick_;
}

void Slider::setSlider(double min, double max, double value) {
    // Gets setValue() past its test for an unchanged number. Without it, setSlider(0, 200, 40) on
    // a slider already holding 40 would announce nothing.
    value_ = -1;
    // A reversed range shrinks to its minimum, which also meets std::clamp's demand for ordered
    // bounds: (10, 5, 7) gives min, max and value 10.
    if (max < min) max = min;
    setMin(min);
    setMax(max);
    setValue(std::clamp(value, min, max));
}

void Slider::setMin(double v) {
    if (v == min_ || std::isnan(v)) return;
    min_ = v;
    // Until the deferred pass runs, value() may lie outside the new range.
    callLater(&Slider::deferredValue);
}

void Slider::setMax(double v) {
    if (v == max_ || std::isnan(v)) return;
    max_ = v;
    callLater(&Slider::deferredValue);
}

void Slider::setTick(double v) {
    tick_ = v;
    callLater(&Slider::deferredValue);
}

void Slider::setValue(double v) {
    if (v == value_ || std::isnan(v)) return;
    value_ = v;
    // Must come before the announcement, so that listeners see the final number: setValue(250)
    // with a maximum of 100 announces 100.
    applyValue();
    announce();
}

void Slider::applyValue() {
    double v = roundToTick(value_);
    // Clamping follows rounding, so the result stays in range even when max is no multiple of the
    // tick: with 0 to 100 and a tick of 30, 110 rounds to 120 and is cut to 100. The inner max
    // keeps the bounds ordered while min_ exceeds max_.
    v = std::clamp(v, min_, std::max(min_, max_));
    value_ = v;
    const double span = max_ - min_;
    // The bar travels the track length less its own. For 0 to 100, a track of 220 and a bar of 20,
    // the value 25 gives 0.25 * 200 = 50. An empty range puts the bar at 0 and avoids dividing by
    // zero.
    const double pos = span > 0 ? (value_ - min_) / span * (length() - barLength()) : 0;
    if (isVertical())
        bar_->setY(pos);
    else
        bar_->setX(pos);
}

void Slider::announce() {
    sendEvent(Event::CHANGE);
    if (changeHandler) changeHandler->executeWith(handlers::HandlerArgs{value_});
}

// Inverse of the placement in applyValue(): position 50 with 200 of room in 0 to 100 gives 25. The
// result is neither rounded nor clamped; that is left to the callers. With no room to move, it is
// min_.
double Slider::valueAt(double position) {
    const double room = length() - barLength();
    if (!(room > 0)) return min_;
    return position / room * (max_ - min_) + min_;
}

void Slider::placeLabel() {
    if (!showLabel_) return;
    // The text is set before the label is measured, because its size can depend on the text.
    label_->setText(utils::ValueConvert::toText(Value(value_)));
    if (isVertical()) {
        label_->setX(bar_->x() + 20);
        label_->setY(bar_->y() + (bar_->height() - label_->height()) * 0.5);
    } else {
        label_->setY(bar_->y() - 20);
        label_->setX(bar_->x() + (bar_->width() - label_->width()) * 0.5);
    }
}

void Slider::onBarDown(MouseEvent& e) {
    auto* stage = App::stage();
    if (!stage) return;
    const auto local = bar_->globalToLocal({e.stageX, e.stageY});
    // Remembering where the bar was gripped keeps it from jumping to the pointer on the first
    // move.
    grab_ = isVertical() ? local.y : local.x;
    dragging_ = true;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::onStageMove);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &Slider::onStageUp);
    placeLabel();
}

void Slider::onStageMove(MouseEvent& e) {
    const auto local = globalToLocal({e.stageX, e.stageY});
    // Never negative, so the clamp below stays valid when the bar is longer than the track.
    const double room = std::max(0.0, length() - barLength());
    const double pos = std::clamp((isVertical() ? local.y : local.x) - grab_, 0.0, room);
    if (isVertical())
        bar_->setY(pos);
    else
        bar_->setX(pos);
    // The bar follows the pointer smoothly while the value moves in ticks: with 200 of room, 0 to
    // 100 and a tick of 10, position 84 gives 42 and then 40, yet the bar stays at 84. setValue()
    // would pull it to 80.
    const double v = roundToTick(valueAt(pos));
    if (v != value_) {
        value_ = v;
        placeLabel();
        announce();
    }
}

void Slider::onStageUp(MouseEvent&) {
    endDrag();
}

void Slider::onGone(Event&) {
    if (dragging_) endDrag();
}

void Slider::endDrag() {
    dragging_ = false;
    if (auto* stage = App::stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::onStageMove);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &Slider::onStageUp);
    }
    // The number is shown only during a drag, so the label is emptied here.
    label_->setText(std::string());
}

void Slider::onTrackDown(MouseEvent& e) {
    const auto local = track_->globalToLocal({e.stageX, e.stageY});
    // The pressed point is read as the bar's start, not its centre. A press near the far end can
    // give more than max: 210 with 200 of room in 0 to 100 gives 105, which setValue() cuts to
    // 100.
    setValue(valueAt(isVertical() ? local.y : local.x));
}

void Slider::setDataSource(const Value& v) {
    // A bare number or text is taken as the value; other data goes to the base class.
    if (v.isNumber() || v.isString()) {
        setValue(utils::ValueConvert::toReal(v));
        return;
    }
    Component::setDataSource(v);
}

const PropertyTable& Slider::properties() const {
    // One table for all sliders, built on first use and chained to the base component's table.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using S = Slider;
        p.add<S>("skin", PropKind::Text, [](S& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<S>("direction", PropKind::Text, [](S& c, const Value& v) { c.setDirection(v.asString()); });
        p.add<S>("value", PropKind::Real, [](S& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<S>("min", PropKind::Real, [](S& c, const Value& v) { c.setMin(v.asNumber()); });
        p.add<S>("max", PropKind::Real, [](S& c, const Value& v) { c.setMax(v.asNumber()); });
        p.add<S>("tick", PropKind::Real, [](S& c, const Value& v) { c.setTick(v.asNumber()); });
        p.add<S>("showLabel", PropKind::Bool, [](S& c, const Value& v) { c.setShowLabel(v.asBool()); });
        p.add<S>("allowBackClick", PropKind::Bool,
                 [](S& c, const Value& v) { c.setAllowBackClick(v.asBool()); });
        p.add<S>("sizeGrid", PropKind::Text, [](S& c, const Value& v) { c.setSizeGrid(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
