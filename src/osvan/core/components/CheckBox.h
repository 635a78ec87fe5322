#pragma once
// A toggle button with its caption right of the skin, sized to its text.

#include "osvan/core/components/Button.h"

namespace osvan::core::components {

class CheckBox : public Button {
  public:
    explicit CheckBox(std::optional<std::string> skin = std::nullopt,
                      std::optional<std::string> label = std::nullopt);

    void setDataSource(const platform::data::Value& v) override;
    void commitMeasure() override;

  protected:
    void changeLabelSize() override;
};

}  // namespace osvan::core::components
