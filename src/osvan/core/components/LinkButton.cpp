/*
 * Makes a button look like a text link: the constructor sets the link colours and the hand cursor,
 * and createChildren underlines the caption after the base class has made it.
 */
#include "osvan/core/components/LinkButton.h"

#include "osvan/core/components/ListValues.h"
#include "osvan/core/components/Styles.h"

namespace osvan::core::components {

LinkButton::LinkButton(std::optional<std::string> label) : Button(std::nullopt, label) {
    autoSize_ = false;
    labelColors_ = ListValues::colors4(Styles::linkLabelColors);
    setButtonMode(true);
    setUseHandCursor(true);
}

void LinkButton::createChildren() {
    Button::createChildren();
    btnLabel_->setUnderline(true);
}

}  // namespace osvan::core::components
