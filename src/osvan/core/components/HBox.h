#pragma once
// A row of component children: "none", "top", "middle" or "bottom" across it.

#include "osvan/core/components/LayoutBox.h"

namespace osvan::core::components {

class HBox : public LayoutBox {
  public:
    static constexpr const char* TOP = "top";
    static constexpr const char* MIDDLE = "middle";
    static constexpr const char* BOTTOM = "bottom";

  protected:
    bool horizontal() const override { return true; }
    double alignAcross(double across, double size, double largest) const override;
};

}  // namespace osvan::core::components
