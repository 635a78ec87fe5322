/*
 * Pairs an event type string with a payload of any copyable type, and clones both for another
 * dispatch; it neither bubbles nor can be cancelled unless the caller asks.
 */
#pragma once
// The framework's event, with a data field.

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace osvan::core::events {

class UIEvent : public platform::events::Event {
  public:
    static constexpr const char* MOVE = "move";
    static constexpr const char* RENDER_COMPLETED = "renderCompleted";
    static constexpr const char* SHOW_TIP = "showTip";
    static constexpr const char* HIDE_TIP = "hideTip";
    static constexpr const char* IMAGE_LOADED = "imageLoaded";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* FRAME_CHANGED = "frameChanged";
    // The string differs from the constant's name, so a listener registered by literal must use
    // "listRender".
    static constexpr const char* ITEM_RENDER = "listRender";

    explicit UIEvent(std::string type, std::any data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

    std::unique_ptr<platform::events::Event> clone() const override {
        auto e = std::make_unique<UIEvent>(*this);
        e->resetDispatchState();
        return e;
    }

    // Empty when the sender gave none. Reading it needs an any_cast to the exact stored type: an
    // int cannot be read as a double.
    std::any data;
};

}  // namespace osvan::core::events
