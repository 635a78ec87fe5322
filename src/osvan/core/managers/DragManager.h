#pragma once
// Drags a display object (or a separate image of it) with the pointer until release, freezing it
// while the pointer is at or beyond an edge of the screen, and reports the drag with DragEvents.

#include <any>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace platform::display {
class Stage;
}
namespace platform::events {
class Event;
}

namespace osvan::core::managers {

class DragManager {
  public:
    ~DragManager();
    void doDrag(std::shared_ptr<platform::display::DisplayObject> initiator,
                std::shared_ptr<platform::display::DisplayObject> image = nullptr, std::any data = {},
                std::optional<platform::display::Point> offset = std::nullopt);
    bool dragging() const { return initiator_ != nullptr; }

  private:
    void onMove(platform::events::Event& e);
    void onUp(platform::events::Event& e);
    void stop();

    std::shared_ptr<platform::display::DisplayObject> initiator_, image_;
    std::any data_;
    platform::display::Stage* stage_ = nullptr;
    bool separate_ = false;
    bool following_ = false;
    bool started_ = false;
    // Image position minus pointer while following.
    platform::display::Point grip_;
};

}  // namespace osvan::core::managers
