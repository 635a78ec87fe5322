#pragma once
// Moves, pinch-scales and (if asked) turns its object with one or more fingers, once per display
// frame while it is touched. Moves only record the fingers' motion since the last frame; the
// frame step applies it about the touch centre and hands it to the bound callback. A mouse
// wheel step over the object scales it about the pointer within the same limits.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "touch/gestures/BaseGesture.h"

namespace platform::events {
class Event;
class EventDispatcher;
}  // namespace platform::events

namespace touch::manipulators {

class MultiDragScaleRotate : public gestures::BaseGesture {
  public:
    using ObjectFunction = std::function<void(platform::display::DisplayObject&)>;
    // Changes: [dx, dy, scale factor, angle change] after a frame step, empty at the end of a touch.
    using BoundFunction = std::function<void(platform::display::DisplayObject&, const std::vector<double>&)>;
    // Scale factor of one wheel step.
    static constexpr double WHEEL_STEP_SCALE = 1.1;

    explicit MultiDragScaleRotate(bool isDragable = true, bool isRotatable = true, bool isScaleable = true,
                                  bool isInertiaEnabled = true, bool isBringToFront = true,
                                  std::optional<platform::display::Rectangle> boundRect = std::nullopt);
    ~MultiDragScaleRotate() override;

    void dispose() override;
    void touchDownHandler(platform::events::TouchEvent& e) override;
    void touchMoveHandler(platform::events::TouchEvent& e) override;
    void touchUpHandler(platform::events::TouchEvent& e) override;
    void touchRollOutHandler(platform::events::TouchEvent& e) override;
    void touchCancelHandler() override;
    void mouseWheelHandler(platform::events::MouseEvent& e) override;

    // From the first finger down to the last finger up.
    bool isActive() const { return active_; }
    bool isTrackingStage() const { return !trackStage_.expired(); }

    bool isDragable;
    bool isRotatable;
    bool isScaleable;
    // Kept only: the object stops when the last finger lifts.
    bool isInertiaEnabled;
    bool isBringToFront;
    // Wheel steps over the object scale it; off where the owner zooms by its own steps.
    bool isWheelScaleable = true;
    std::optional<platform::display::Rectangle> boundRect;
    double minScale = 0.2;
    double maxScale = 5;
    double bufferScale = 0;
    ObjectFunction touchBeginFunction;
    ObjectFunction touchEndFunction;
    BoundFunction checkBoundFunction;
    // Where the built-in bound report writes ("out left" ...); the debug output by default.
    std::function<void(const std::string&)> trace;

  private:
    platform::display::Point parentCentre() const;
    void rebase();
    void resetChanges();
    void setActive(bool on);
    void setTrackStage(bool on);
    void onFrame(platform::events::Event& e);
    void onStageMove(platform::events::TouchEvent& e);
    void onStageEnd(platform::events::TouchEvent& e);
    void endTouch();
    double cutScale(double f, double s) const;
    void boundCheck(const std::vector<double>& changes);

    platform::display::Point refCentre_;
    double refAngle_ = 0;
    double refDistance_ = 1;
    double dx_ = 0, dy_ = 0, f_ = 1, dAngle_ = 0;
    bool active_ = false;
    std::weak_ptr<platform::events::EventDispatcher> frameTarget_;
    std::weak_ptr<platform::events::EventDispatcher> trackStage_;
};

}  // namespace touch::manipulators
