#pragma once
// A check box that a click only turns on; its value reads as the caption while none is set.

#include "osvan/core/components/CheckBox.h"

namespace osvan::core::components {

class RadioButton : public CheckBox {
  public:
    explicit RadioButton(std::optional<std::string> skin = std::nullopt,
                         std::optional<std::string> label = std::nullopt);

    platform::data::Value value() const { return value_.isNil() ? platform::data::Value(label()) : value_; }
    void setValue(const platform::data::Value& v) { value_ = v; }
    const PropertyTable& properties() const override;

  private:
    void onClick(platform::events::MouseEvent& e);

    platform::data::Value value_;
};

}  // namespace osvan::core::components
