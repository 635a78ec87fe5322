/*
 * Carries a pointer action with its position, the modifier and button state and the wheel step,
 * bubbling by default so that a parent can listen for its children.
 */
#pragma once
// Pointer events; coordinates are those of the pointer in the target's space and on the stage.

#include "platform/events/Event.h"

namespace platform::events {

class MouseEvent : public Event {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";

    // The flags and delta convert silently between bool and int, so an argument one place off
    // still compiles; count the places when passing the later ones.
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, EventDispatcher* relatedObject = nullptr, bool ctrlKey = false,
                        bool altKey = false, bool shiftKey = false, bool buttonDown = false, int delta = 0)
        : Event(std::move(type), bubbles, cancelable),
          localX(localX),
          localY(localY),
          relatedObject(relatedObject),
          ctrlKey(ctrlKey),
          altKey(altKey),
          shiftKey(shiftKey),
          buttonDown(buttonDown),
          delta(delta) {}

    // The copy constructor takes the dispatch state along with the fields, hence the reset before
    // the copy is handed out.
    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<MouseEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    double localX, localY;
    // Not constructor arguments: they stay 0 until the sender sets them, and clone() carries them
    // over.
    double stageX = 0, stageY = 0;
    // Borrowed, and null unless given.
    EventDispatcher* relatedObject;
    bool ctrlKey, altKey, shiftKey, buttonDown;
    int delta;
};

}  // namespace platform::events
