/*
 * Turns the button into a toggle whose picture keeps its own size and whose caption stands to the
 * right of it.
 */
#include "osvan/core/components/CheckBox.h"

#include "osvan/core/utils/ObjectUtils.h"

namespace osvan::core::components {

CheckBox::CheckBox(std::optional<std::string> skin, std::optional<std::string> label) : Button(skin, label) {
    toggle = true;
    autoSize_ = false;
}

void CheckBox::changeLabelSize() {
    exeCallLater(&Button::changeClips);
    const auto [left, top, right, bottom] = labelMargin_;
    (void)right;
    (void)bottom;
    // A picture 20 wide with a left margin of 4 puts the caption at x 24.
    btnLabel_->setX(bitmap_->width() + left);
    btnLabel_->setY((bitmap_->height() - btnLabel_->height()) / 2 + top);
}

void CheckBox::commitMeasure() {
    Button::commitMeasure();
    // The member is virtual, so naming Button's version still runs the layout above.
    exeCallLater(&Button::changeLabelSize);
}

void CheckBox::setDataSource(const platform::data::Value& v) {
    if (v.isBool()) {
        Component::setDataSource(v);
        setSelected(v.asBool());
        return;
    }
    if (v.isString()) {
        Component::setDataSource(v);
        // Only the exact text "true" selects; any other string deselects.
        setSelected(v.asString() == "true");
        return;
    }
    Button::setDataSource(v);
}

}  // namespace osvan::core::components
