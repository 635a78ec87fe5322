/*
 * Turns a check box into a choice that a click can select but not clear: the inherited toggling is
 * switched off and the class's own click handler sets the selection.
 */
#include "osvan/core/components/RadioButton.h"

namespace osvan::core::components {

RadioButton::RadioButton(std::optional<std::string> skin, std::optional<std::string> label)
    : CheckBox(skin, label) {
    toggle = false;
    // Registered after the button's own handler, so the click handler has run first.
    addEventListener(platform::events::MouseEvent::CLICK, this, &RadioButton::onClick);
}

void RadioButton::onClick(platform::events::MouseEvent&) {
    // Sets true whatever the state was, so clicking a selected button leaves it selected.
    if (!disabled()) setSelected(true);
}

const PropertyTable& RadioButton::properties() const {
    static const PropertyTable t = [this] {
        // The qualified call bypasses virtual dispatch; a plain properties() would come back here
        // while t is still being built.
        PropertyTable p(&CheckBox::properties());
        p.add<RadioButton>("value", utils::PropKind::Any,
                           [](RadioButton& c, const platform::data::Value& v) { c.setValue(v); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
