#include "touch/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/runtime/Application.h"
#include "touch/TouchOptions.h"
#include "touch/gestures/BaseGesture.h"
#include "touch/gestures/EventGesture.h"

namespace touch {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::events::TouchEvent;

namespace {

double runtimeNow() {
    auto* app = platform::runtime::Application::current();
    return app ? static_cast<double>(app->now()) : 0.0;
}

// A touch event standing for the mouse pointer at a stage point.
TouchEvent mouseTouch(const char* type, const MouseEvent& m, const DisplayObject* space) {
    Point local = space ? space->globalToLocal({m.stageX, m.stageY}) : Point{m.stageX, m.stageY};
    TouchEvent e(type, true, false, TouchManager::MOUSE_TOUCH_ID, true, local.x, local.y);
    e.stageX = m.stageX;
    e.stageY = m.stageY;
    return e;
}

}  // namespace

TouchManager::TouchManager(DisplayObject& obj) : obj_(&obj), alive_(obj.weak_from_this()) {
    listen(true);
}

TouchManager::~TouchManager() {
    dispose();
}

void TouchManager::listen(bool on) {
    DisplayObject* o = obj();
    if (!o || listening_ == on) return;
    listening_ = on;
    if (on) {
        o->addEventListener(TouchEvent::TOUCH_BEGIN, this, &TouchManager::onBegin);
        o->addEventListener(TouchEvent::TOUCH_MOVE, this, &TouchManager::onMove);
        o->addEventListener(TouchEvent::TOUCH_END, this, &TouchManager::onEnd);
        o->addEventListener(TouchEvent::TOUCH_ROLL_OUT, this, &TouchManager::onRollOut);
        o->addEventListener(TOUCH_CANCEL, this, &TouchManager::onCancel);
        o->addEventListener(Event::REMOVED_FROM_STAGE, this, &TouchManager::onCancel);
        o->addEventListener(Event::DEACTIVATE, this, &TouchManager::onCancel);
        o->addEventListener(MouseEvent::MOUSE_DOWN, this, &TouchManager::onMouseDown);
        o->addEventListener(MouseEvent::MOUSE_WHEEL, this, &TouchManager::onWheel);
    } else {
        o->removeListenersOf(this);
    }
}

void TouchManager::trackMouse(bool on) {
    if (auto s = mouseStage_.lock()) s->removeListenersOf(this);
    mouseStage_.reset();
    DisplayObject* o = obj();
    if (!on || !o || !o->stage()) return;
    auto* stage = o->stage();
    mouseStage_ = stage->weak_from_this();
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &TouchManager::onStageMouseMove);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &TouchManager::onStageMouseUp);
}

void TouchManager::addGesture(const std::shared_ptr<gestures::BaseGesture>& gesture,
                              platform::events::Listener listener) {
    if (!gesture) return;
    platform::events::ListenerId id = 0;
    auto* eg = dynamic_cast<gestures::EventGesture*>(gesture.get());
    if (eg && !eg->gestureEvent().empty() && listener && obj())
        id = obj()->addEventListener(eg->gestureEvent(), listener);
    gestureList_.push_back(gesture);
    handlerList_.push_back(std::move(listener));
    listenerIds_.push_back(id);
    gesture->init(this);
}

void TouchManager::detach(std::size_t i) {
    auto g = gestureList_[i];
    auto* eg = dynamic_cast<gestures::EventGesture*>(g.get());
    if (eg && listenerIds_[i] && obj()) obj()->removeEventListener(eg->gestureEvent(), listenerIds_[i]);
    gestureList_.erase(gestureList_.begin() + static_cast<std::ptrdiff_t>(i));
    handlerList_.erase(handlerList_.begin() + static_cast<std::ptrdiff_t>(i));
    listenerIds_.erase(listenerIds_.begin() + static_cast<std::ptrdiff_t>(i));
    g->dispose();
}

void TouchManager::remGesture(const std::shared_ptr<gestures::BaseGesture>& gesture) {
    auto it = std::find(gestureList_.begin(), gestureList_.end(), gesture);
    if (it != gestureList_.end()) detach(static_cast<std::size_t>(it - gestureList_.begin()));
}

void TouchManager::remAllGesture() {
    remGestureIf([](const gestures::BaseGesture&) { return true; });
}

void TouchManager::remGestureOfType(const std::type_info& type) {
    remGestureIf([&type](const gestures::BaseGesture& g) { return typeid(g) == type; });
}

void TouchManager::remGestureIf(const std::function<bool(const gestures::BaseGesture&)>& pred) {
    for (std::size_t i = gestureList_.size(); i-- > 0;)
        if (i < gestureList_.size() && pred(*gestureList_[i])) detach(i);
}

void TouchManager::dispose() {
    trackMouse(false);
    listen(false);
    touchIDs_.clear();
    blobs_.clear();
    p1_.reset();
    p2_.reset();
    obj_ = nullptr;
    alive_.reset();
}

bool TouchManager::begin(TouchEvent& e) {
    if (std::find(touchIDs_.begin(), touchIDs_.end(), e.touchPointID) != touchIDs_.end()) return false;
    if (static_cast<int>(touchIDs_.size()) + 1 >= TouchOptions::maxTouchCount()) return false;
    auto p =
        std::make_shared<TouchPoint>(e.touchPointID, e.stageX, e.stageY, e.localX, e.localY, runtimeNow());
    touchIDs_.push_back(e.touchPointID);
    blobs_.push_back(p);
    pickPair();
    for (auto& g : gesturesNow())
        g->touchDownHandler(e);
    return true;
}

bool TouchManager::move(TouchEvent& e) {
    if (!UpdateCaptureTouchInfor(e)) return false;
    for (auto& g : gesturesNow())
        g->touchMoveHandler(e);
    return true;
}

bool TouchManager::end(TouchEvent& e) {
    TouchPoint* p = getTouchPoint(e.touchPointID);
    if (!p) return false;
    p->update(e);
    p->upTime = runtimeNow();
    removeBlob(e.touchPointID);
    for (auto& g : gesturesNow())
        g->touchUpHandler(e);
    return true;
}

void TouchManager::onBegin(TouchEvent& e) {
    if (begin(e) && isStopPropagation) e.stopPropagation();
}

void TouchManager::onMove(TouchEvent& e) {
    if (move(e) && isStopPropagation) e.stopPropagation();
}

void TouchManager::onEnd(TouchEvent& e) {
    if (end(e) && isStopPropagation) e.stopPropagation();
}

void TouchManager::onRollOut(TouchEvent& e) {
    if (UpdateCaptureTouchInfor(e))
        for (auto& g : gesturesNow())
            g->touchRollOutHandler(e);
    if (isStopPropagation) e.stopPropagation();
}

void TouchManager::onCancel(Event&) {
    cancelTouches();
}

void TouchManager::cancelTouches() {
    trackMouse(false);
    if (touchIDs_.empty()) return;
    touchIDs_.clear();
    blobs_.clear();
    p1_.reset();
    p2_.reset();
    for (auto& g : gesturesNow())
        g->touchCancelHandler();
}

void TouchManager::onMouseDown(MouseEvent& e) {
    // A press made by a finger already reached us as a touch; only a real pointer counts here.
    auto* app = platform::runtime::Application::current();
    if (app && app->input().activeTouches() > 0) return;
    DisplayObject* o = obj();
    if (!o) return;
    auto t = mouseTouch(TouchEvent::TOUCH_BEGIN, e, o);
    if (begin(t)) trackMouse(true);
}

void TouchManager::onStageMouseMove(MouseEvent& e) {
    auto t = mouseTouch(TouchEvent::TOUCH_MOVE, e, obj());
    move(t);
}

void TouchManager::onStageMouseUp(MouseEvent& e) {
    trackMouse(false);
    auto t = mouseTouch(TouchEvent::TOUCH_END, e, obj());
    end(t);
}

void TouchManager::onWheel(MouseEvent& e) {
    for (auto& g : gesturesNow())
        g->mouseWheelHandler(e);
}

void TouchManager::removeBlob(int id) {
    for (std::size_t i = touchIDs_.size(); i-- > 0;) {
        if (touchIDs_[i] != id) continue;
        touchIDs_.erase(touchIDs_.begin() + static_cast<std::ptrdiff_t>(i));
        blobs_.erase(blobs_.begin() + static_cast<std::ptrdiff_t>(i));
        pickPair();
        return;
    }
}

TouchPoint* TouchManager::getTouchPoint(int id) {
    for (std::size_t i = 0; i < touchIDs_.size(); ++i)
        if (touchIDs_[i] == id) return blobs_[i].get();
    return nullptr;
}

bool TouchManager::UpdateCaptureTouchInfor(const TouchEvent& e) {
    TouchPoint* p = getTouchPoint(e.touchPointID);
    if (!p) return false;
    p->update(e);
    return true;
}

void TouchManager::pickPair() {
    if (blobs_.empty()) {
        p1_.reset();
        p2_.reset();
        return;
    }
    if (blobs_.size() == 1) {
        p1_ = p2_ = blobs_[0];
        return;
    }
    p1_ = blobs_[0];
    p2_ = blobs_[1];
    if (blobs_.size() == 2) return;
    double best = -1;
    for (std::size_t i = 0; i < blobs_.size(); ++i)
        for (std::size_t j = i + 1; j < blobs_.size(); ++j) {
            double d = TouchPoint::distanceStage(*blobs_[i], *blobs_[j]);
            if (d > best) {
                best = d;
                p1_ = blobs_[i];
                p2_ = blobs_[j];
            }
        }
}

Point TouchManager::getConterPoint() const {
    if (!p1_) return {};
    return {(p1_->x + p2_->x) / 2, (p1_->y + p2_->y) / 2};
}

double TouchManager::getAngle() const {
    if (!p1_) return std::numeric_limits<double>::quiet_NaN();
    if (blobs_.size() >= 2) return std::atan2(p1_->y - p2_->y, p1_->x - p2_->x);
    DisplayObject* o = obj();
    Point c;
    if (o) {
        const DisplayObject* space = o->stage() ? static_cast<const DisplayObject*>(o->stage()) : o->root();
        auto r = o->getBounds(space);
        c = {r.x + r.width / 2, r.y + r.height / 2};
    }
    return std::atan2(p1_->y - c.y, p1_->x - c.x);
}

double TouchManager::getDistance() const {
    if (blobs_.size() < 2) return 1;
    return TouchPoint::distanceStage(*p1_, *p2_);
}

platform::display::Rectangle TouchManager::getPointsRectangle() const {
    if (blobs_.empty()) return {};
    double l = blobs_[0]->x, t = blobs_[0]->y, r = l, b = t;
    for (auto& p : blobs_) {
        l = std::min(l, p->x);
        t = std::min(t, p->y);
        r = std::max(r, p->x);
        b = std::max(b, p->y);
    }
    l = std::trunc(l);
    t = std::trunc(t);
    r = std::trunc(r);
    b = std::trunc(b);
    return {l, t, r - l, b - t};
}

std::shared_ptr<gestures::BaseGesture> TouchManager::getGestureAt(std::size_t i) const {
    return i < gestureList_.size() ? gestureList_[i] : nullptr;
}

}  // namespace touch
