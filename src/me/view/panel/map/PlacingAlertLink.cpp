/*
 * Remembers a building without owning it and passes a dialog's reports on to the callback together
 * with that building, or with null once it is gone.
 */
#include "me/view/panel/map/PlacingAlertLink.h"

#include "me/model/vo/map/GameMapItem.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

void PlacingAlertLink::setBuilding(Building* building) {
    hasBuilding_ = building != nullptr;
    building_.reset();
    if (building) building_ = building->weak_from_this();
}

PlacingAlertLink::Building* PlacingAlertLink::building() const {
    if (!hasBuilding_) return nullptr;
    return dynamic_cast<Building*>(building_.lock().get());
}

void PlacingAlertLink::report(const std::string& name) const {
    // The copy keeps the running function alive if the callback assigns a new one to the member.
    const auto run = callback;
    if (run) run(name, building());
}

std::string PlacingAlertLink::controlName(const platform::events::MouseEvent& e,
                                          const platform::display::DisplayObject* panel) {
    // A click on an unnamed inner part is credited to its nearest named parent.
    for (auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target()); node && node != panel;
         node = node->parent())
        if (!node->name().empty()) return node->name();
    return "";
}

}  // namespace me::view::panel::map
