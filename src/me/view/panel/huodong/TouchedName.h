#pragma once
// The names from a touched object up to the window, nearest first: the card flip and the barrel
// game dispatch their touches by the first name they know.

#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

// Runs `take` on each name until it returns true.
inline void forEachTouchedName(platform::events::MouseEvent& e, const platform::display::DisplayObject* top,
                               const std::function<bool(const std::string&)>& take) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != top;
         d = d->parent())
        if (!d->name().empty() && take(d->name())) return;
}

}  // namespace me::view::panel::huodong
