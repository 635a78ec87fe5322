#pragma once
// One per display object that has gestures: keeps the fingers down on it as touch points, picks
// the pair the gestures measure and hands every accepted touch event to the gestures in order.
// A mouse press on the object (the desktop) counts as one more finger until the button lifts,
// and wheel steps go to the gestures as they are. Points are cleared when the object leaves the
// stage, the application is deactivated or a touch is cancelled, so no finger stays held for
// an end event that never comes.

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"
#include "touch/TouchPoint.h"

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display
namespace platform::events {
class Event;
class MouseEvent;
class TouchEvent;
}  // namespace platform::events

namespace touch {

namespace gestures {
class BaseGesture;
}

class TouchManager {
  public:
    // Sent on the object (or the stage) when the system takes the touches away.
    static constexpr const char* TOUCH_CANCEL = "touchCancel";
    // The point id of the mouse pointer standing in for a finger.
    static constexpr int MOUSE_TOUCH_ID = -1;

    explicit TouchManager(platform::display::DisplayObject& obj);
    ~TouchManager();
    TouchManager(const TouchManager&) = delete;
    TouchManager& operator=(const TouchManager&) = delete;

    void addGesture(const std::shared_ptr<gestures::BaseGesture>& gesture,
                    platform::events::Listener listener);
    void remGesture(const std::shared_ptr<gestures::BaseGesture>& gesture);
    void remAllGesture();
    // Gestures whose class is exactly T.
    template <typename T>
    void remGestureByType() {
        remGestureOfType(typeid(T));
    }
    void remGestureOfType(const std::type_info& type);
    void remGestureIf(const std::function<bool(const gestures::BaseGesture&)>& pred);
    // Stops listening and forgets the points and the object.
    void dispose();

    void removeBlob(int id);
    TouchPoint* getTouchPoint(int id);
    // Copies the event's positions into the held point of its id; false when it is not held.
    bool UpdateCaptureTouchInfor(const platform::events::TouchEvent& e);
    // Drops every held point; the gestures end their touch as if the last finger had lifted.
    void cancelTouches();

    platform::display::Point getConterPoint() const;
    double getAngle() const;
    double getDistance() const;
    platform::display::Rectangle getPointsRectangle() const;
    std::shared_ptr<gestures::BaseGesture> getGestureAt(std::size_t i) const;

    // Null once the object is gone.
    platform::display::DisplayObject* obj() const { return alive_.expired() ? nullptr : obj_; }
    const std::vector<int>& touchIDs() const { return touchIDs_; }
    const std::vector<std::shared_ptr<TouchPoint>>& blobs() const { return blobs_; }
    const std::vector<std::shared_ptr<gestures::BaseGesture>>& gestureList() const { return gestureList_; }
    const std::vector<platform::events::Listener>& handlerList() const { return handlerList_; }
    const TouchPoint* p1() const { return p1_.get(); }
    const TouchPoint* p2() const { return p2_.get(); }
    bool isStopPropagation = true;

  private:
    void listen(bool on);
    void onBegin(platform::events::TouchEvent& e);
    void onMove(platform::events::TouchEvent& e);
    void onEnd(platform::events::TouchEvent& e);
    void onRollOut(platform::events::TouchEvent& e);
    void onCancel(platform::events::Event& e);
    void onMouseDown(platform::events::MouseEvent& e);
    void onStageMouseMove(platform::events::MouseEvent& e);
    void onStageMouseUp(platform::events::MouseEvent& e);
    void onWheel(platform::events::MouseEvent& e);
    void trackMouse(bool on);
    bool begin(platform::events::TouchEvent& e);
    bool move(platform::events::TouchEvent& e);
    bool end(platform::events::TouchEvent& e);
    void pickPair();
    void detach(std::size_t i);
    // Gestures in their order; a copy, so that a handler may detach gestures meanwhile.
    std::vector<std::shared_ptr<gestures::BaseGesture>> gesturesNow() const { return gestureList_; }

    platform::display::DisplayObject* obj_;
    std::weak_ptr<platform::events::EventDispatcher> alive_;
    bool listening_ = false;
    std::weak_ptr<platform::events::EventDispatcher> mouseStage_;
    std::vector<int> touchIDs_;
    std::vector<std::shared_ptr<TouchPoint>> blobs_;
    std::vector<std::shared_ptr<gestures::BaseGesture>> gestureList_;
    std::vector<platform::events::Listener> handlerList_;
    // The listener each event gesture registered on the object (0 for none), parallel to the lists.
    std::vector<platform::events::ListenerId> listenerIds_;
    std::shared_ptr<TouchPoint> p1_, p2_;
};

}  // namespace touch
