/*
 * Carries a key press or release to listeners, bubbling and cancelable by default, so that a
 * listener can prevent the default action.
 */
#pragma once
// Key presses; keyCode uses the phone runtime's codes (see Keyboard).

#include <cstdint>

#include "platform/events/Event.h"

namespace platform::events {

class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    // charCode comes before keyCode and both have the same type, so swapped arguments still
    // compile.
    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = true,
                           std::uint32_t charCode = 0, std::uint32_t keyCode = 0, bool ctrlKey = false,
                           bool altKey = false, bool shiftKey = false)
        : Event(std::move(type), bubbles, cancelable),
          charCode(charCode),
          keyCode(keyCode),
          ctrlKey(ctrlKey),
          altKey(altKey),
          shiftKey(shiftKey) {}

    // The copy must be a KeyboardEvent: the dispatcher's dynamic_cast skips a handler whose event
    // class does not match.
    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<KeyboardEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    std::uint32_t charCode, keyCode;
    bool ctrlKey, altKey, shiftKey;
};

}  // namespace platform::events
