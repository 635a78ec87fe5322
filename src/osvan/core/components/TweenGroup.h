/*
 * Adds one tweened Image to Group and overrides its hooks for creating children, replacing labels
 * and marking the selection, so that the bar survives new labels and follows the choice.
 */
#pragma once
// A group whose bar, the first child showing the group's skin, slides under the selected item.

#include <memory>

#include "osvan/core/components/Group.h"

namespace platform::tween {
class Tween;
}

namespace osvan::core::components {

class Image;

class TweenGroup : public Group {
  public:
    explicit TweenGroup(std::optional<std::string> labels = std::nullopt,
                        std::optional<std::string> skin = std::nullopt);
    ~TweenGroup() override;

    void setSelectedIndex(int index) override;
    void setSkin(const std::optional<std::string>& v) override;
    int appearEaseFunc() const { return appearEaseFunc_; }
    void setAppearEaseFunc(const std::string& name);
    // Read when a slide starts, so a change leaves a running one as it is.
    double appearEffectTime = 0.3;

    const std::shared_ptr<Image>& bar() const { return bar_; }
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    void removeItemsForLabels() override;
    void selectionMarked() override;

  private:
    std::shared_ptr<Image> bar_;
    // Position in TweenContainer's ease names; 0 is "ease_smooth".
    int appearEaseFunc_ = 0;
    // Empty again once a slide has finished.
    std::shared_ptr<platform::tween::Tween> tween_;
};

}  // namespace osvan::core::components
