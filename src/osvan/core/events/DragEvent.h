/*
 * Carries a drag's initiator and payload to listeners under a type string; it bubbles unless told
 * otherwise and cannot be cancelled.
 */
#pragma once
// Reports of a drag: start, drop on a target, and completion to the initiator.

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform::display {
class DisplayObject;
}

namespace osvan::core::events {

class DragEvent : public platform::events::Event {
  public:
    static constexpr const char* DRAG_START = "dragStart";
    static constexpr const char* DRAG_DROP = "dragDrop";
    static constexpr const char* DRAG_COMPLETE = "dragComplete";

    DragEvent(std::string type, platform::display::DisplayObject* initiator, std::any data,
              bool bubbles = true)
        : Event(std::move(type), bubbles, false), dragInitiator(initiator), data(std::move(data)) {}

    std::unique_ptr<platform::events::Event> clone() const override {
        auto e = std::make_unique<DragEvent>(*this);
        // Copying the event copies its dispatch state too, so that is cleared before the clone is
        // handed out.
        e->resetDispatchState();
        return e;
    }

    // Not owned: a clone points to the same object, which must outlive any use of the event's
    // pointer.
    platform::display::DisplayObject* dragInitiator;
    std::any data;
};

}  // namespace osvan::core::events
