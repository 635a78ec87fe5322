#pragma once
// The adaptive box: like the adaptive view, but its scale is set to the factor, and it starts at
// 50 x 20.

#include "osvan/core/components/Adaptive.h"
#include "osvan/core/components/Box.h"

namespace osvan::core::components {

class AdaptBox : public Adaptive<Box, false> {
  public:
    AdaptBox() { Component::setSize(50, 20); }
};

}  // namespace osvan::core::components
