#include "touch/gestures/EventGesture.h"

#include "platform/data/Value.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Random.h"

namespace touch::gestures {

EventGesture::EventGesture(const std::string& gestureType)
    : gestureEvent_(gestureType + "_" +
                    platform::data::Value(platform::runtime::Random::global().next()).toString()) {}

void EventGesture::raiseGestureEvent(platform::events::Event& e) {
    if (auto* o = obj()) o->dispatchEvent(e);
}

}  // namespace touch::gestures
