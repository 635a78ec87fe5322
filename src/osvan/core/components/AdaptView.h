#pragma once
// The adaptive view: on a size change it multiplies its scale and moves or stretches its children
// by their posBehavior letters, so full-screen panels fit screens of other proportions.

#include "osvan/core/components/Adaptive.h"
#include "osvan/core/components/View.h"

namespace osvan::core::components {

class AdaptView : public Adaptive<View, true> {};

}  // namespace osvan::core::components
