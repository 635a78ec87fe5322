/*
 * Sets the vertical direction as soon as Slider is constructed.
 */
#include "osvan/core/components/VSlider.h"

namespace osvan::core::components {

VSlider::VSlider(std::optional<std::string> skin) : Slider(std::move(skin)) {
    setDirection(VERTICAL);
}

}  // namespace osvan::core::components
