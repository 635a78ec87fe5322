#include "osvan/core/components/RadioButton.h"

namespace osvan::core::components {

RadioButton::RadioButton(std::optional<std::string> skin, std::optional<std::string> label)
    : CheckBox(skin, label) {
    toggle = false;
    // Registered after the button's own handler, so the click handler has run first.
    addEventListener(platform::events::MouseEvent::CLICK, this, &RadioButton::onClick);
}

void RadioButton::onClick(platform::events::MouseEvent&) {
    if (!disabled()) setSelected(true);
}

}  // namespace osvan::core::components
