#pragma once
// Base of every gesture: attached to one touch manager at a time, which calls its handlers.

namespace platform::display {
class DisplayObject;
}
namespace platform::events {
class MouseEvent;
class TouchEvent;
}  // namespace platform::events

namespace touch {
class TouchManager;
}

namespace touch::gestures {

class BaseGesture {
  public:
    virtual ~BaseGesture() = default;

    virtual void init(TouchManager* manager) { manager_ = manager; }
    virtual void dispose() { manager_ = nullptr; }
    virtual void touchDownHandler(platform::events::TouchEvent& e) { (void)e; }
    virtual void touchMoveHandler(platform::events::TouchEvent& e) { (void)e; }
    virtual void touchUpHandler(platform::events::TouchEvent& e) { (void)e; }
    virtual void touchRollOutHandler(platform::events::TouchEvent& e) { (void)e; }
    // Every held point was dropped at once (cancel, deactivation, removal from the stage).
    virtual void touchCancelHandler() {}
    // A wheel step over the object (the desktop).
    virtual void mouseWheelHandler(platform::events::MouseEvent& e) { (void)e; }

    TouchManager* manager() const { return manager_; }
    // The manager's object, or null while detached.
    platform::display::DisplayObject* obj() const;

  private:
    TouchManager* manager_ = nullptr;
};

}  // namespace touch::gestures
