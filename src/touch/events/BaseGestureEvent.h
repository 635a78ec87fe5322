#pragma once
// The event an event gesture raises on its object: the touch point and the gesture's phase.

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "touch/TouchPoint.h"
#include "touch/events/GestureState.h"

namespace touch::events {

class BaseGestureEvent : public platform::events::Event {
  public:
    explicit BaseGestureEvent(std::string type, bool bubbles = false, bool cancelable = false,
                              std::shared_ptr<TouchPoint> touchPoint = nullptr,
                              GestureState gestureState = GestureState::Progress)
        : Event(std::move(type), bubbles, cancelable),
          touchPoint(std::move(touchPoint)),
          gestureState(gestureState) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<BaseGestureEvent>(*this);
        e->resetDispatchState();
        return e;
    }
    // The gesture type: the type text before its first "_".
    std::string gestureType() const { return type().substr(0, type().find('_')); }

    std::shared_ptr<TouchPoint> touchPoint;
    GestureState gestureState;
};

}  // namespace touch::events
