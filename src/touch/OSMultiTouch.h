#pragma once
// The process-wide registry that attaches gestures to display objects: one touch manager per
// object that has at least one gesture.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "touch/TouchManager.h"
#include "touch/TouchPoint.h"

namespace platform::display {
class DisplayObject;
}

namespace touch {

namespace gestures {
class BaseGesture;
}

class OSMultiTouch {
  public:
    // The first call switches the runtime's input to raw touch points.
    static OSMultiTouch& getInstance();

    // Attaches the gesture to the object's manager (made on first use) unless it is already
    // there; the last call for an object decides its propagation stopping.
    std::shared_ptr<gestures::BaseGesture> enableGesture(platform::display::DisplayObject& obj,
                                                         std::shared_ptr<gestures::BaseGesture> gesture,
                                                         platform::events::Listener listener = nullptr,
                                                         bool isStopPropagation = true);
    // The disable operations throw std::invalid_argument("Argument Null.") for a null argument.
    void disableGesture(const std::shared_ptr<gestures::BaseGesture>& gesture);
    template <typename T>
    void disableGestureType() {
        for (auto& [o, m] : managers_)
            m->template remGestureByType<T>();
        dropEmpty();
    }
    void disableAllGesture();
    void disableObjectAllGesture(platform::display::DisplayObject* obj);
    template <typename T>
    void disableObjectGestureType(platform::display::DisplayObject* obj) {
        if (auto* m = managerOf(checked(obj))) m->template remGestureByType<T>();
        dropEmpty();
    }
    void disableObjectGesture(platform::display::DisplayObject* obj,
                              const std::shared_ptr<gestures::BaseGesture>& gesture = nullptr);

    const std::vector<std::shared_ptr<gestures::BaseGesture>>* getGestures(
        const platform::display::DisplayObject* obj) const;
    // A copy of the object's touch points; empty optional when the object has no manager.
    std::optional<std::vector<std::shared_ptr<TouchPoint>>> getRelatedBlobs(
        const platform::display::DisplayObject* obj) const;
    TouchManager* managerOf(const platform::display::DisplayObject* obj) const;

  private:
    OSMultiTouch();
    static platform::display::DisplayObject* checked(platform::display::DisplayObject* obj);
    // Managers left without gestures, or whose object is gone, are disposed.
    void dropEmpty();

    std::map<const platform::display::DisplayObject*, std::unique_ptr<TouchManager>> managers_;
};

}  // namespace touch
