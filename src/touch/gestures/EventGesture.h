#pragma once
// A gesture that reports through events on its object, under an event type unique to it (the
// gesture type, "_" and a random number), so that each gesture's listener hears only its own.

#include <string>

#include "touch/gestures/BaseGesture.h"

namespace platform::events {
class Event;
}

namespace touch::gestures {

class EventGesture : public BaseGesture {
  public:
    explicit EventGesture(const std::string& gestureType);

    const std::string& gestureEvent() const { return gestureEvent_; }
    void setGestureEvent(std::string type) { gestureEvent_ = std::move(type); }
    // Dispatches the event on the object; nothing while detached.
    void raiseGestureEvent(platform::events::Event& e);

  private:
    std::string gestureEvent_;
};

}  // namespace touch::gestures
