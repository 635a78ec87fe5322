#pragma once
// The on/off switch: a base picture, a lower two-frame clip and a knob clip that slides to the
// right when on. Feature code flips ISON; the switch has no pointer handling of its own.

#include <memory>
#include <optional>
#include <string>

#include "osvan/core/components/Component.h"

namespace platform::tween {
class Tween;
}

namespace osvan::core::components {

class Clip;
class Image;

class SoundRadioButton : public Component {
  public:
    SoundRadioButton();
    ~SoundRadioButton() override;

    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    bool ISON() const { return isOn_; }
    void setISON(bool v);
    int appearEaseFunc() const { return appearEaseFunc_; }
    void setAppearEaseFunc(const std::string& name);

    double appearEffectTime = 0.3;

    const std::shared_ptr<Image>& base() const { return base_; }
    const std::shared_ptr<Clip>& lower() const { return lower_; }
    const std::shared_ptr<Clip>& knob() const { return knob_; }
    const PropertyTable& properties() const override;

  private:
    void build();
    void applySize();

    std::optional<std::string> skin_;
    bool isOn_ = false;
    int appearEaseFunc_ = 0;
    std::shared_ptr<Image> base_;
    std::shared_ptr<Clip> lower_, knob_;
    std::shared_ptr<platform::tween::Tween> tween_;
};

}  // namespace osvan::core::components
