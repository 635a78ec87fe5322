#pragma once
// A sliding-bar tab strip of ButtonBoxes, each a hidden background picture and a centred
// two-frame label clip; the selected tab's label shows frame 1.

#include "osvan/core/components/TweenGroup.h"

namespace osvan::core::components {

class TweenTab : public TweenGroup {
  public:
    explicit TweenTab(std::optional<std::string> labels = std::nullopt,
                      std::optional<std::string> skin = std::nullopt);

  protected:
    std::shared_ptr<Component> createItem(const std::optional<std::string>& skin,
                                          const std::string& label) override;
    void styleItem(Component& item) override;

  private:
    void onItemChange(platform::events::Event& e);
};

}  // namespace osvan::core::components
