#pragma once
// What the three placement dialogs share: the callback the map layer sets, the building the dialog
// is about (held weakly: a view that left the map is reported as none), and the name of the
// control a click landed in.

#include <functional>
#include <memory>
#include <string>

namespace me::model::vo::map {
class GameMapItem;
}
namespace platform::display {
class DisplayObject;
}
namespace platform::events {
class EventDispatcher;
class MouseEvent;
}  // namespace platform::events

namespace me::view::panel::map {

class PlacingAlertLink {
  public:
    using Building = me::model::vo::map::GameMapItem;
    using Callback = std::function<void(const std::string& name, Building* building)>;

    Callback callback;

    void setBuilding(Building* building);
    Building* building() const;
    // Runs the callback with the name and the building; a callback that replaces itself is safe.
    void report(const std::string& name) const;
    // The name of the first named object from the click's target up to (not including) the panel.
    static std::string controlName(const platform::events::MouseEvent& e,
                                   const platform::display::DisplayObject* panel);

  private:
    std::weak_ptr<platform::events::EventDispatcher> building_;
    bool hasBuilding_ = false;
};

}  // namespace me::view::panel::map
