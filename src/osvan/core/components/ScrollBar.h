/*
 * Declares a component that holds a Slider and two arrow Buttons as shared children and refers,
 * without owning it, to a target display object. Separate private handlers take the slider's
 * events, the mouse events of the arrows, and the presses and wheel turns on the target. The state
 * of a drag and of a held arrow sits in plain members, so one bar can follow a single drag and a
 * single held arrow at a time.
 */
#pragma once
// A slider with two optional arrow buttons, and the touch-scrolling engine: attached to a target,
// a finger dragged past the dead zone moves the value, and the release throws it on to rest.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/display/Point.h"

namespace platform::events {
// Forward declarations are enough here, because the header uses these classes only through
// references and shared_ptr. Code that calls into them has to include their own headers.
class MouseEvent;
}

namespace osvan::core::components {

class Button;
class Slider;

class ScrollBar : public Component {
  public:
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    // The explicit keyword stops a plain string from turning into a scroll bar by silent
    // conversion.
    explicit ScrollBar(std::optional<std::string> skin = std::nullopt);
    ~ScrollBar() override;

    // The touch dead zone in stage pixels.
    static double SafeDis();

    double value() const;
    void setValue(double v);
    double min() const;
    void setMin(double v);
    double max() const;
    void setMax(double v);
    const std::string& direction() const;
    void setDirection(const std::string& v);
    bool isVertical() const;
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::optional<std::string>& v);
    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);

    // Three doubles in the order min, max, value: the compiler cannot notice a swapped pair.
    void setScroll(double min, double max, double value);
    double scrollSize() const { return scrollSize_; }
    // Stores the number and nothing more; no layout or event follows from this call. setAutoHide()
    // below behaves the same way.
    void setScrollSize(double v) { scrollSize_ = v; }
    double thumbPercent() const { return thumbPercent_; }
    void setThumbPercent(double v);
    bool autoHide() const { return autoHide_; }
    void setAutoHide(bool v) { autoHide_ = v; }
    bool showButtons() const { return showButtons_; }
    void setShowButtons(bool v);
    bool touchScrollEnable() const { return touchScrollEnable_; }
    void setTouchScrollEnable(bool v);
    bool mouseWheelEnable() const { return mouseWheelEnable_; }
    void setMouseWheelEnable(bool v);
    // The lock ends before the return, so the raw pointer keeps nothing alive and should not be
    // stored. It is null when no target is set and also once the target has been destroyed.
    platform::display::DisplayObject* target() const { return target_.lock().get(); }
    void setTarget(const std::shared_ptr<platform::display::DisplayObject>& t);
    // Ends a running throw; the value stays where it is.
    void stopTween();
    bool throwing() const;
    bool dragging() const { return dragging_; }
    handlers::HandlerPtr changeHandler;

    const std::shared_ptr<Slider>& slider() const { return slider_; }
    const std::shared_ptr<Button>& upButton() const { return upButton_; }
    const std::shared_ptr<Button>& downButton() const { return downButton_; }

    void changeSize() override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

  protected:
    void preinitialize() override;
    void createChildren() override;
    void constructed() override;

  private:
    void attachTarget();
    void detachTarget();
    void layoutButtons();
    void layoutParts();
    void onSliderChange(platform::events::Event& e);
    void onButtonDown(platform::events::MouseEvent& e);
    void onButtonUp(platform::events::MouseEvent& e);
    void startRepeat();
    void repeatStep();
    void endRepeat();
    void onTargetDown(platform::events::MouseEvent& e);
    void onTargetWheel(platform::events::MouseEvent& e);
    void onStageMove(platform::events::MouseEvent& e);
    void onStageUp(platform::events::MouseEvent& e);
    void endDrag();
    void onGone(platform::events::Event& e);
    // Reduces a point to the coordinate along the scroll axis: (30, 80) gives 80 on a vertical bar
    // and 30 on a horizontal one.
    double axisOf(const platform::display::Point& p) const { return isVertical() ? p.y : p.x; }
    void setTargetChildrenInput(bool on);

    std::shared_ptr<Slider> slider_;
    std::shared_ptr<Button> upButton_;
    std::shared_ptr<Button> downButton_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    double scrollSize_ = 1;
    double thumbPercent_ = 1;
    bool autoHide_ = false;
    bool showButtons_ = false;
    // This flag and the next have no initializer, unlike the other flags, so a constructor must
    // set both before they are read.
    bool touchScrollEnable_;
    bool mouseWheelEnable_;
    // Weak, so a scroll bar does not prolong the life of what it scrolls.
    std::weak_ptr<platform::display::DisplayObject> target_;
    // Attached to this raw pointer, so the handlers come off even when the target has gone.
    platform::display::DisplayObject* attached_ = nullptr;

    // One drag.
    bool dragging_ = false;
    platform::display::Point pressStage_;
    double lastCoord_ = 0;
    double newValue_ = 0, newTime_ = 0;
    double oldValue_ = 0, oldTime_ = 0;
    // The arrow button being held: -1 up, +1 down, 0 none.
    int repeatDir_ = 0;
};

}  // namespace osvan::core::components
