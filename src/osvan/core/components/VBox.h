#pragma once
// A column of component children: "none", "left", "center" or "right" across it.

#include "osvan/core/components/LayoutBox.h"

namespace osvan::core::components {

class VBox : public LayoutBox {
  public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";

  protected:
    bool horizontal() const override { return false; }
    double alignAcross(double across, double size, double largest) const override;
};

}  // namespace osvan::core::components
