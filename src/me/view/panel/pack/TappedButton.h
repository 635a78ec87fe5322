#pragma once
// The bag's dialogs take taps anywhere on themselves: the button tapped is the nearest ancestor
// of the tap's target (up to the dialog) whose name is one of the dialog's buttons.

#include <initializer_list>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::pack {

inline std::string tappedButton(platform::events::MouseEvent& e,
                                const platform::display::DisplayObject* dialog,
                                std::initializer_list<const char*> buttons) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != dialog;
         d = d->parent())
        for (const char* b : buttons)
            if (d->name() == b) return b;
    return {};
}

}  // namespace me::view::panel::pack
