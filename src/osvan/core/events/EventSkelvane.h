#pragma once
// The skeletal-animation view's own event: its file is parsed and its armature built.

#include <string>

#include "platform/events/Event.h"

namespace osvan::core::events {

class EventSkelvane : public platform::events::Event {
  public:
    static constexpr const char* TextureComplete = "TextureComplete";

    explicit EventSkelvane(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace osvan::core::events
