#pragma once
// The window stack above the panel layer: windows shown on top of each other, only the top one
// in the display tree, with an optional screen mask behind it. Hiding a window takes that window
// out of the stack, wherever it stands; showing one that is already in the stack brings it to
// the top instead of stacking it twice.

#include <memory>
#include <vector>

#include "osvan/core/components/TweenContainer.h"

namespace platform::display {
class Bitmap;
}

namespace osvan::core::components {
class MyDialog;
}

namespace osvan::core::managers {

class WindowStackManager : public components::TweenContainer {
  public:
    // The one stack, in the window-stack host of the layer tree.
    static const std::shared_ptr<WindowStackManager>& instance();

    void showWindow(const std::shared_ptr<components::MyDialog>& win, bool maskScreen = false);
    void hideWindow(const std::shared_ptr<components::MyDialog>& win);

    const std::vector<std::shared_ptr<components::MyDialog>>& windows() const { return stack_; }
    components::MyDialog* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool masked() const;

  protected:
    void preinitialize() override;

  private:
    // Sizes and places the window on the screen and puts it in the display tree.
    void present(components::MyDialog& win);
    void setMask(bool on, components::MyDialog* behind);
    const std::shared_ptr<platform::display::Bitmap>& screenMask();

    std::vector<std::shared_ptr<components::MyDialog>> stack_;
    std::shared_ptr<platform::display::Bitmap> mask_;
};

}  // namespace osvan::core::managers
