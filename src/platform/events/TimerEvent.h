/*
 * Signals a timer's tick or its end; it adds no data to Event, so listeners tell the two apart by
 * type.
 */
#pragma once
// A platform timer's tick and completion.

#include "platform/events/Event.h"

namespace platform::events {

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Needed even without fields of its own, to keep the copy a TimerEvent.
    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<TimerEvent>(*this);
        e->resetDispatchState();
        return e;
    }
};

}  // namespace platform::events
