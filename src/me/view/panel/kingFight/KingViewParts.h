#pragma once
// What the king tournament's screens share: the server time and day, the named children of their
// boxes, the statue picture of a tournament, and which named control a tap landed in.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"

namespace platform::events {
class MouseEvent;
}
namespace platform::display {
class DisplayObject;
}

namespace me::view::panel::kingFight {

class KingViewParts {
  public:
    static std::int64_t now();
    static std::int32_t serverDay();
    static std::string zoneId();

    template <class T = osvan::core::components::Component>
    static std::shared_ptr<T> child(const std::shared_ptr<osvan::core::components::Box>& box,
                                    const std::string& name) {
        return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
    }
    static void setText(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& name,
                        const std::string& text);
    static void setVisible(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& name,
                           bool visible);
    // The statue of the element's tournament, sized and centred across the box.
    static void putStatue(const std::shared_ptr<osvan::core::components::Box>& box,
                          const std::string& element, double width, double height);
    // The name of the first of the names that the tap's target is or lies in, up to the panel.
    static std::string tapped(platform::events::MouseEvent& e, const platform::display::DisplayObject* panel,
                              std::initializer_list<const char*> names);
};

}  // namespace me::view::panel::kingFight
