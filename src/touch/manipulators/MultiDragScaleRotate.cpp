#include "touch/manipulators/MultiDragScaleRotate.h"

#include <cmath>
#include <iostream>
#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "touch/TouchManager.h"

namespace touch::manipulators {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::events::Event;
using platform::events::TouchEvent;

namespace {
constexpr double kPi = std::numbers::pi;

// Turns by `turn` radians and scales by f about c (parent space), then shifts by (dx, dy).
void transformAbout(DisplayObject& o, Point c, double turn, double f, double dx, double dy) {
    platform::display::Matrix m = o.transformMatrix();
    m.translate(-c.x, -c.y);
    if (turn != 0) m.rotate(turn);
    m.scale(f, f);
    m.translate(dx, dy);
    m.translate(c.x, c.y);
    o.setX(m.tx);
    o.setY(m.ty);
    o.setScaleX(o.scaleX() * f);
    o.setScaleY(o.scaleY() * f);
    if (turn != 0) o.setRotation(o.rotation() + turn * 180 / kPi);
}
}  // namespace

MultiDragScaleRotate::MultiDragScaleRotate(bool isDragable, bool isRotatable, bool isScaleable,
                                           bool isInertiaEnabled, bool isBringToFront,
                                           std::optional<platform::display::Rectangle> boundRect)
    : isDragable(isDragable),
      isRotatable(isRotatable),
      isScaleable(isScaleable),
      isInertiaEnabled(isInertiaEnabled),
      isBringToFront(isBringToFront),
      boundRect(boundRect),
      trace([](const std::string& s) { std::cerr << s << '\n'; }) {}

MultiDragScaleRotate::~MultiDragScaleRotate() {
    setTrackStage(false);
    setActive(false);
}

Point MultiDragScaleRotate::parentCentre() const {
    Point c = manager() ? manager()->getConterPoint() : Point{};
    DisplayObject* o = obj();
    if (o && o->parent()) return o->parent()->globalToLocal(c);
    return c;
}

void MultiDragScaleRotate::rebase() {
    if (!manager()) return;
    refCentre_ = parentCentre();
    refAngle_ = manager()->getAngle();
    refDistance_ = manager()->getDistance();
}

void MultiDragScaleRotate::resetChanges() {
    dx_ = dy_ = 0;
    f_ = 1;
    dAngle_ = 0;
}

void MultiDragScaleRotate::setActive(bool on) {
    if (auto t = frameTarget_.lock()) t->removeListenersOf(this);
    frameTarget_.reset();
    active_ = false;
    DisplayObject* o = obj();
    if (!on || !o) return;
    active_ = true;
    frameTarget_ = o->weak_from_this();
    o->addEventListener(Event::ENTER_FRAME, this, &MultiDragScaleRotate::onFrame);
}

void MultiDragScaleRotate::setTrackStage(bool on) {
    if (auto s = trackStage_.lock()) s->removeListenersOf(this);
    trackStage_.reset();
    DisplayObject* o = obj();
    if (!on || !o || !o->stage()) return;
    trackStage_ = o->stage()->weak_from_this();
    o->stage()->addEventListener(TouchEvent::TOUCH_MOVE, this, &MultiDragScaleRotate::onStageMove);
    o->stage()->addEventListener(TouchEvent::TOUCH_END, this, &MultiDragScaleRotate::onStageEnd);
}

void MultiDragScaleRotate::dispose() {
    setTrackStage(false);
    setActive(false);
    touchBeginFunction = nullptr;
    touchEndFunction = nullptr;
    resetChanges();
    BaseGesture::dispose();
}

void MultiDragScaleRotate::touchDownHandler(TouchEvent&) {
    rebase();
    dx_ = dy_ = 0;
    if (!manager() || manager()->blobs().size() != 1) return;
    setActive(true);
    DisplayObject* o = obj();
    if (!o) return;
    if (isBringToFront && o->parent()) o->parent()->setChildIndex(o, o->parent()->numChildren() - 1);
    if (touchBeginFunction) touchBeginFunction(*o);
}

void MultiDragScaleRotate::touchMoveHandler(TouchEvent&) {
    if (!manager() || manager()->blobs().empty()) return;
    if (isDragable) {
        Point c = parentCentre();
        dx_ = c.x - refCentre_.x;
        dy_ = c.y - refCentre_.y;
    }
    if (isRotatable) {
        double a = manager()->getAngle();
        // Across the seam the change is measured from the seam.
        if (a >= -kPi && a < -kPi / 2 && refAngle_ > kPi / 2 && refAngle_ <= kPi)
            dAngle_ = a + kPi;
        else if (a > kPi / 2 && a <= kPi && refAngle_ >= -kPi && refAngle_ < -kPi / 2)
            dAngle_ = a - kPi;
        else
            dAngle_ = a - refAngle_;
        if (!std::isfinite(dAngle_)) dAngle_ = 0;
    }
    if (isScaleable && refDistance_ > 0) f_ = manager()->getDistance() / refDistance_;
}

void MultiDragScaleRotate::touchUpHandler(TouchEvent&) {
    if (manager() && !manager()->blobs().empty()) {
        rebase();
        return;
    }
    endTouch();
}

void MultiDragScaleRotate::touchCancelHandler() {
    endTouch();
}

void MultiDragScaleRotate::endTouch() {
    bool was = active_;
    setTrackStage(false);
    setActive(false);
    resetChanges();
    if (!was) return;
    boundCheck({});
    DisplayObject* o = obj();
    if (o && touchEndFunction) touchEndFunction(*o);
}

void MultiDragScaleRotate::touchRollOutHandler(TouchEvent&) {
    if (trackStage_.expired()) setTrackStage(true);
}

void MultiDragScaleRotate::onStageMove(TouchEvent& e) {
    if (manager() && manager()->UpdateCaptureTouchInfor(e)) touchMoveHandler(e);
}

void MultiDragScaleRotate::onStageEnd(TouchEvent& e) {
    // An end that reached the object has already removed its point there.
    if (!manager() || !manager()->getTouchPoint(e.touchPointID)) return;
    manager()->removeBlob(e.touchPointID);
    touchUpHandler(e);
}

double MultiDragScaleRotate::cutScale(double f, double s) const {
    if (!std::isfinite(f) || f <= 0 || s == 0) return 1;
    if (f * s > maxScale + bufferScale) return (maxScale + bufferScale) / s;
    if (f * s < minScale - bufferScale) return (minScale - bufferScale) / s;
    return f;
}

void MultiDragScaleRotate::onFrame(Event&) {
    DisplayObject* o = obj();
    if (!o || !manager() || manager()->blobs().empty()) return;
    bool several = manager()->blobs().size() >= 2;
    Point g = manager()->getConterPoint();
    Point c = o->transformMatrix().transformPoint(o->globalToLocal(g));
    double f = cutScale(f_, o->scaleX());
    double turn = several ? dAngle_ : 0;

    transformAbout(*o, c, turn, f, dx_, dy_);

    std::vector<double> changes{dx_, dy_, f, dAngle_};
    boundCheck(changes);
    rebase();
    resetChanges();
}

void MultiDragScaleRotate::mouseWheelHandler(platform::events::MouseEvent& e) {
    DisplayObject* o = obj();
    if (!o || !isScaleable || !isWheelScaleable || e.delta == 0) return;
    double f = cutScale(std::pow(WHEEL_STEP_SCALE, e.delta), o->scaleX());
    Point p{e.stageX, e.stageY};
    Point c = o->parent() ? o->parent()->globalToLocal(p) : p;
    transformAbout(*o, c, 0, f, 0, 0);
    boundCheck({0, 0, f, 0});
    if (active_) rebase();
}

void MultiDragScaleRotate::boundCheck(const std::vector<double>& changes) {
    DisplayObject* o = obj();
    if (!o) return;
    if (checkBoundFunction) {
        checkBoundFunction(*o, changes);
        return;
    }
    if (!boundRect || !trace) return;
    const DisplayObject* space = o->stage() ? static_cast<const DisplayObject*>(o->stage()) : o->root();
    auto r = o->getBounds(space);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    if (cx < boundRect->x)
        trace("out left");
    else if (cx > boundRect->x + boundRect->width)
        trace("out right");
    if (cy < boundRect->y)
        trace("out top");
    else if (cy > boundRect->y + boundRect->height)
        trace("out bottom");
}

}  // namespace touch::manipulators
