#pragma once
// A 4x5 colour matrix: each output channel is a weighted sum of r, g, b, a plus an offset.

#include <array>

#include "platform/display/BitmapFilter.h"

namespace platform::display {

class ColorMatrixFilter : public BitmapFilter {
  public:
    using Values = std::array<double, 20>;
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Values& m) : matrix(m) {}

    std::shared_ptr<BitmapFilter> clone() const override {
        return std::make_shared<ColorMatrixFilter>(*this);
    }
    void apply(const BitmapData& source, const Rectangle& sourceRect, BitmapData& dest,
               const Point& destPoint) const override;
    std::string cacheKey() const override;

    Values matrix;
};

}  // namespace platform::display
