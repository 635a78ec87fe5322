#pragma once
// An adaptive view: when its size changes it scales itself and moves or stretches its
// children by their posBehavior letters, so full-screen panels fit screens of other proportions.

#include <cstdint>
#include <string>

#include "osvan/core/components/AdaptSizer.h"
#include "osvan/core/components/View.h"

namespace osvan::core::components {

class AdaptView : public View {
  public:
    static constexpr std::int32_t FST_NO = AdaptSizer::FST_NO, FST_SCALE = AdaptSizer::FST_SCALE,
                                  FST_ADAPT = AdaptSizer::FST_ADAPT, FST_MIXED = AdaptSizer::FST_MIXED;

    // "nothing", "scale", "adapt" or "scaleThenAdapt", any case.
    std::string adaptType;
    std::int32_t type = 0;

    void setSize(double width, double height) override;
    const PropertyTable& properties() const override { return adaptProperties(); }
    static const PropertyTable& adaptProperties();
};

}  // namespace osvan::core::components
