#pragma once
// A group of RadioButtons made from comma-separated captions.

#include "osvan/core/components/Group.h"

namespace osvan::core::components {

class RadioGroup : public Group {
  public:
    explicit RadioGroup(std::optional<std::string> labels = std::nullopt,
                        std::optional<std::string> skin = std::nullopt);

    // The value of the selected radio button, or none.
    platform::data::Value selectedValue() const;
    // Selects the first item of that value; nothing new when none has it.
    void setSelectedValue(const platform::data::Value& v);
    const PropertyTable& properties() const override;

  protected:
    std::shared_ptr<Component> createItem(const std::optional<std::string>& skin,
                                          const std::string& label) override;
};

}  // namespace osvan::core::components
