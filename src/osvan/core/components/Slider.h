/*
 * Keeps a slider's numbers (range, tick and value) beside the three child displays that show them.
 * Value changes from code and from the mouse both end in value_ and are reported through
 * announce(). direction_ decides which coordinate and which size count wherever a position is
 * worked out.
 */
#pragma once
// A track with a draggable bar holding a number between min and max, rounded to a tick.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"
#include "osvan/core/handlers/Handler.h"

namespace platform::events {
class MouseEvent;
}

namespace osvan::core::components {

class Button;
class Image;
class Label;

class Slider : public Component {
  public:
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    explicit Slider(std::optional<std::string> skin = std::nullopt);
    ~Slider() override;

    // Sets the range before the value, so the value is clamped to the new bounds and not the old
    // ones.
    void setSlider(double min, double max, double value);
    double value() const { return value_; }
    void setValue(double v);
    double min() const { return min_; }
    void setMin(double v);
    double max() const { return max_; }
    void setMax(double v);
    double tick() const { return tick_; }
    void setTick(double v);
    const std::string& direction() const { return direction_; }
    // Only stores the text; the bar is not moved or centred again by this call, so set the
    // direction before the skin, the size and the value.
    void setDirection(const std::string& v) { direction_ = v; }
    // Anything but the exact text "horizontal" counts as vertical, an empty string included.
    bool isVertical() const { return direction_ != HORIZONTAL; }
    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    std::optional<std::string> sizeGrid() const;
    void setSizeGrid(const std::optional<std::string>& v);
    bool showLabel() const { return showLabel_; }
    // Takes effect the next time the label is placed, that is at a press on the bar or a value
    // change during a drag.
    void setShowLabel(bool v) { showLabel_ = v; }
    bool allowBackClick() const { return allowBackClick_; }
    void setAllowBackClick(bool v);
    // May be null. It is called after the CHANGE event and receives the value as its one argument.
    handlers::HandlerPtr changeHandler;

    const std::shared_ptr<Button>& bar() const { return bar_; }
    const std::shared_ptr<Image>& track() const { return track_; }
    const std::shared_ptr<Label>& valueLabel() const { return label_; }
    // Length of the track and of the bar along the axis.
    double length();
    double barLength();
    bool dragging() const { return dragging_; }
    // Ends a running drag of the bar (its control left the stage, the application went away).
    void endDrag();

    void changeSize() override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    void constructed() override;
    void preinitialize() override;

  private:
    void applyValue();
    // What the setters of min, max and tick schedule: it fits the value and the bar to the new
    // limits without telling listeners.
    void deferredValue() { applyValue(); }
    void announce();
    void centreBar();
    void placeLabel();
    double roundToTick(double v) const;
    double valueAt(double position);
    void onBarDown(platform::events::MouseEvent& e);
    void onStageMove(platform::events::MouseEvent& e);
    void onStageUp(platform::events::MouseEvent& e);
    void onTrackDown(platform::events::MouseEvent& e);
    void onGone(platform::events::Event& e);

    std::shared_ptr<Image> track_;
    std::shared_ptr<Button> bar_;
    std::shared_ptr<Label> label_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> skin_;
    double min_ = 0;
    double max_ = 100;
    // By default values are whole numbers: 2.4 is stored as 2. A tick of 0 turns rounding off.
    double tick_ = 1;
    double value_ = 0;
    std::string direction_ = VERTICAL;
    bool showLabel_ = true;
    // Starts false because no listener is attached yet; constructed() switches it on through the
    // setter, which attaches one.
    bool allowBackClick_ = false;
    // True from a press on the bar until endDrag(), the span in which the stage holds this
    // slider's listeners.
    bool dragging_ = false;
    // Pointer position within the bar at the press, along the axis.
    double grab_ = 0;
};

}  // namespace osvan::core::components
