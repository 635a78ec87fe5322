#pragma once
// A group of Buttons made from comma-separated captions.

#include "osvan/core/components/Group.h"

namespace osvan::core::components {

class Tab : public Group {
  public:
    explicit Tab(std::optional<std::string> labels = std::nullopt,
                 std::optional<std::string> skin = std::nullopt);

  protected:
    std::shared_ptr<Component> createItem(const std::optional<std::string>& skin,
                                          const std::string& label) override;
};

}  // namespace osvan::core::components
