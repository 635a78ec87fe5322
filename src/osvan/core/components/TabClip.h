#pragma once
// The tab strip of the panels: ButtonBoxes of a two-frame background clip and a two-frame label
// clip; the selected tab shows frame 1 on both.

#include "osvan/core/components/Group.h"

namespace osvan::core::components {

class ButtonBox;

class TabClip : public Group {
  public:
    explicit TabClip(std::optional<std::string> labels = std::nullopt,
                     std::optional<std::string> skin = std::nullopt);

    std::string LabelPos() const;
    void setLabelPos(const std::string& v);
    const PropertyTable& properties() const override;

  protected:
    std::shared_ptr<Component> createItem(const std::optional<std::string>& skin,
                                          const std::string& label) override;
    void styleItem(Component& item) override;

  private:
    void onItemChange(platform::events::Event& e);

    int labelX_ = 0;
    int labelY_ = 0;
};

}  // namespace osvan::core::components
