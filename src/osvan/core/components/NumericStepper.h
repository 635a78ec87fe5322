#pragma once
// A number field with two step buttons. Typing is free; the number is clamped to [min, max] and
// rounded to fixedNum decimals when it is committed (Enter, focus leaving, a step button), so the
// player can type "1" on the way to "150" above a minimum of 120.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"
#include "osvan/core/handlers/Handler.h"

namespace platform::events {
class FocusEvent;
class KeyboardEvent;
class MouseEvent;
}  // namespace platform::events

namespace osvan::core::components {

class Button;
class TextInput;

class NumericStepper : public Component {
  public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* SERPERATE = "serperate";

    NumericStepper();
    ~NumericStepper() override;

    // The committed number, or what the field holds now, clamped and rounded.
    double value() const;
    void setValue(double v);
    double step() const { return step_; }
    void setStep(double v) { step_ = v; }
    double min() const { return min_; }
    void setMin(double v) { min_ = v; }
    double max() const { return max_; }
    void setMax(double v) { max_ = v; }
    int fixedNum() const { return fixedNum_; }
    void setFixedNum(int v) { fixedNum_ = v < 0 ? 0 : v > 10 ? 10 : v; }
    const std::string& direction() const { return direction_; }
    void setDirection(const std::string& v);
    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    void setColor(std::uint32_t c);
    void setFontSize(double v);
    void setBold(bool v);
    void setStroke(const std::optional<std::string>& v);
    double spaceX() const { return spaceX_; }
    void setSpaceX(double v);
    // Clamps and rounds what was typed and shows it.
    void commit();
    handlers::HandlerPtr changeHandler;

    const std::shared_ptr<TextInput>& input() const { return input_; }
    const std::shared_ptr<Button>& upButton() const { return up_; }
    const std::shared_ptr<Button>& downButton() const { return down_; }

    void changeSize() override;
    const PropertyTable& properties() const override;

  protected:
    void preinitialize() override;
    void createChildren() override;
    void constructed() override;

  private:
    bool separate() const { return direction_ == SERPERATE; }
    double clampRound(double v) const;
    double typed() const;
    void show(double v);
    void skinButtons();
    void drawDefault();
    void placeParts();
    void onInputChange(platform::events::Event& e);
    void onKey(platform::events::KeyboardEvent& e);
    void onFocusOut(platform::events::FocusEvent& e);
    void onButtonDown(platform::events::MouseEvent& e);

    std::shared_ptr<TextInput> input_;
    std::shared_ptr<Button> up_;
    std::shared_ptr<Button> down_;
    double value_ = 1;
    double step_ = 1;
    double min_ = 0;
    double max_ = 100;
    int fixedNum_ = 0;
    std::string direction_ = RIGHT;
    std::optional<std::string> skin_;
    double spaceX_ = 0;
    bool showing_ = false;
};

}  // namespace osvan::core::components
