/*
 * Supplies radio buttons as the items of a Group and lets callers select by value instead of
 * index. Both directions go through RadioButton::value(), so a button without a value of its own
 * answers to its caption.
 */
#include "osvan/core/components/RadioGroup.h"

#include "osvan/core/components/RadioButton.h"

namespace osvan::core::components {

RadioGroup::RadioGroup(std::optional<std::string> labels, std::optional<std::string> skin)
    : Group(std::move(labels), std::move(skin)) {}

std::shared_ptr<Component> RadioGroup::createItem(const std::optional<std::string>& skin,
                                                  const std::string& label) {
    // Items are RadioButtons, which is what the casts below count on; an item of another type
    // would be skipped.
    return Component::create<RadioButton>(skin, label);
}

platform::data::Value RadioGroup::selectedValue() const {
    auto r = std::dynamic_pointer_cast<RadioButton>(selection());
    return r ? r->value() : platform::data::Value::null();
}

void RadioGroup::setSelectedValue(const platform::data::Value& v) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto r = std::dynamic_pointer_cast<RadioButton>(items_[i]);
        // With captions "A,B" and no values set, the value "B" selects index 1. Without a match
        // the selection stays as it is.
        if (r && r->value() == v) {
            setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

const PropertyTable& RadioGroup::properties() const {
    static const PropertyTable t = [this] {
        PropertyTable p(&Group::properties());
        p.add<RadioGroup>("selectedValue", utils::PropKind::Any,
                          [](RadioGroup& c, const platform::data::Value& v) { c.setSelectedValue(v); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
