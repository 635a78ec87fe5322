#pragma once
// Text typed into an input field (textInput, cancelable) and link clicks.

#include "platform/events/Event.h"

namespace platform::events {

class TextEvent : public Event {
  public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* LINK = "link";

    explicit TextEvent(std::string type, bool bubbles = true, bool cancelable = true, std::string text = {})
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<TextEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    std::string text;
};

}  // namespace platform::events
