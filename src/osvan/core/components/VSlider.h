#pragma once
// A slider fixed to the vertical axis.

#include "osvan/core/components/Slider.h"

namespace osvan::core::components {

class VSlider : public Slider {
  public:
    explicit VSlider(std::optional<std::string> skin = std::nullopt);
};

}  // namespace osvan::core::components
