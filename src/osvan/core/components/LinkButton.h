#pragma once
// A text-only underlined button with a hand cursor; its caption stays at the origin.

#include "osvan/core/components/Button.h"

namespace osvan::core::components {

class LinkButton : public Button {
  public:
    explicit LinkButton(std::optional<std::string> label = std::nullopt);

  protected:
    // The caption exists only once the button's children are made.
    void createChildren() override;
    void changeLabelSize() override {}
};

}  // namespace osvan::core::components
