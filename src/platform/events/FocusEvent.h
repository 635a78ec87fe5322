/*
 * Describes a focus move as an event that bubbles and cannot be cancelled unless the caller says
 * otherwise, with a link to the other node involved.
 */
#pragma once
// Focus moving between interactive nodes; relatedObject is the other side of the move.

#include "platform/events/Event.h"

namespace platform::events {

class FocusEvent : public Event {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* KEY_FOCUS_CHANGE = "keyFocusChange";
    static constexpr const char* MOUSE_FOCUS_CHANGE = "mouseFocusChange";

    explicit FocusEvent(std::string type, bool bubbles = true, bool cancelable = false,
                        EventDispatcher* relatedObject = nullptr)
        : Event(std::move(type), bubbles, cancelable), relatedObject(relatedObject) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<FocusEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    // Borrowed and null by default; clone() copies the pointer alone, so the node must stay alive
    // while a listener may follow it.
    EventDispatcher* relatedObject;
};

}  // namespace platform::events
