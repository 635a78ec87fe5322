#pragma once
// The root of the layer tree: the base layers of the scene, HUD, panels, effects, alerts and
// notifications, then the text, drag and pointer layers, the tip, the log console, the tutorial,
// the top and the system-message layers, bottom to top.

#include <memory>
#include <vector>

#include "osvan/core/components/Box.h"
#include "platform/display/Sprite.h"

namespace osvan::core::components {
class MyDialog;
}

namespace osvan::core::managers {

class LayerManager : public components::Box {
  public:
    using Layer = std::shared_ptr<platform::display::Sprite>;
    // Made at the first use, like every display node of the framework's services, so that they
    // go before the display runtime's own registries at exit.
    static const Layer& aniLayout();
    static const Layer& baseLayout();
    static const Layer& txtLayout();
    static const Layer& dragLayout();
    static const Layer& mouseLayout();

    // Builds the tree under this manager (once; a second call only puts it back in order).
    void init();
    // Hosts of the dialog manager and the window stack, placed in the base layer.
    static const Layer& dialogHost();
    static const Layer& windowStackHost();

    // Sizes the window to the screen, puts it on top of the parent (a layer's inner box for a
    // layer), runs its afterShow, flushes deferred layout, plays its appear effect and moves it to
    // the end of the shown windows.
    void showWindow(components::MyDialog& win, platform::display::DisplayObjectContainer& parent);
    // Forgets the window; one in a container plays its disappear effect and leaves it.
    void hideWindow(components::MyDialog& win);
    // Sizes every shown window to the screen again, in the order they were shown.
    void resizeWindows();
    std::size_t shownWindowCount() const { return shown_.size(); }

  protected:
    void constructed() override;

  private:
    void onAddedToStage(platform::events::Event& e);
    void onStageResize(platform::events::Event& e);
    void forget(const components::MyDialog& win);

    // Panels are singletons that outlive the list; a window destroyed meanwhile drops out.
    std::vector<std::weak_ptr<components::MyDialog>> shown_;
    platform::display::Stage* resizeStage_ = nullptr;
};

}  // namespace osvan::core::managers
