#pragma once
// A slider fixed to the horizontal axis.

#include "osvan/core/components/Slider.h"

namespace osvan::core::components {

class HSlider : public Slider {
  public:
    explicit HSlider(std::optional<std::string> skin = std::nullopt);
};

}  // namespace osvan::core::components
