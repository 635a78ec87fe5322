#pragma once
// A scroll bar fixed to the vertical axis.

#include "osvan/core/components/ScrollBar.h"

namespace osvan::core::components {

class VScrollBar : public ScrollBar {
  public:
    explicit VScrollBar(std::optional<std::string> skin = std::nullopt) : ScrollBar(std::move(skin)) {}

  protected:
    void constructed() override;
};

}  // namespace osvan::core::components
