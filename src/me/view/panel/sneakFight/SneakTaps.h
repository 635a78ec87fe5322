#pragma once
// The sneak panels act on the name of the tapped child: the nearest ancestor of the tap's target,
// below the panel, that bears one of the names they handle.

#include <initializer_list>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

struct SneakTaps {
    static std::string tappedName(platform::events::MouseEvent& e,
                                  const platform::display::DisplayObject* panel,
                                  std::initializer_list<const char*> names) {
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != panel;
             d = d->parent())
            for (const char* n : names)
                if (d->name() == n) return n;
        return {};
    }
};

}  // namespace me::view::panel::sneakFight
