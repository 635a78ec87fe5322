/*
 * Builds the base slider with the skin, then sets the horizontal direction.
 */
#include "osvan/core/components/HSlider.h"

namespace osvan::core::components {

HSlider::HSlider(std::optional<std::string> skin) : Slider(std::move(skin)) {
    setDirection(HORIZONTAL);
}

}  // namespace osvan::core::components
