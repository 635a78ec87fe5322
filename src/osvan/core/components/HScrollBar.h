#pragma once
// A scroll bar fixed to the horizontal axis.

#include "osvan/core/components/ScrollBar.h"

namespace osvan::core::components {

class HScrollBar : public ScrollBar {
  public:
    explicit HScrollBar(std::optional<std::string> skin = std::nullopt) : ScrollBar(std::move(skin)) {}

  protected:
    void constructed() override;
};

}  // namespace osvan::core::components
