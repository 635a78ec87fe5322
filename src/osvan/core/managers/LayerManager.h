#pragma once
// The root of the layer tree: the base layers of the scene, HUD, panels, effects, alerts and
// notifications, then the text, drag and pointer layers, the tip, the log console, the tutorial,
// the top and the system-message layers, bottom to top.

#include <memory>

#include "osvan/core/components/Box.h"
#include "platform/display/Sprite.h"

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
};

}  // namespace osvan::core::managers
