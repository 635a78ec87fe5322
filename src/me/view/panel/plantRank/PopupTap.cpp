/*
 * Finds out what a tap hit by climbing from the event's target through its parents until a name
 * matches or the popup is reached.
 */
#include "me/view/panel/plantRank/PopupTap.h"

#include "osvan/core/components/MyDialog.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantRank {

bool PopupTap::on(const osvan::core::components::MyDialog& popup, platform::events::MouseEvent& e,
                  std::string_view name) {
    // The popup's own name is not compared, and a target that is no display object gives false.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != &popup;
         d = d->parent())
        if (d->name() == name) return true;
    return false;
}

void PopupTap::closeOn(osvan::core::components::MyDialog& popup, platform::events::MouseEvent& e) {
    if (on(popup, e, "closeBtn")) popup.hide();
}

}  // namespace me::view::panel::plantRank
