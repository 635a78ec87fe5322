/*
 * Carries one touch point's position and state to listeners, bubbling by default, with part of its
 * data set only after construction.
 */
#pragma once
// One touch point's begin, move and end, identified by touchPointID.

#include "platform/events/Event.h"

namespace platform::events {

class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = false, double localX = 0, double localY = 0)
        : Event(std::move(type), bubbles, cancelable),
          touchPointID(touchPointID),
          isPrimaryTouchPoint(isPrimaryTouchPoint),
          localX(localX),
          localY(localY) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<TouchEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    // Defaults to 0, so a sender following several touches must pass distinct ids for listeners to
    // tell them apart.
    int touchPointID;
    bool isPrimaryTouchPoint;
    double localX, localY;
    // This and the fields below have no constructor argument: unless the sender assigns them,
    // listeners see stage position 0,0, pressure 1 and no related object.
    double stageX = 0, stageY = 0;
    double pressure = 1;
    EventDispatcher* relatedObject = nullptr;
};

}  // namespace platform::events
