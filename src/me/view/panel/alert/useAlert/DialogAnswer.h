#pragma once
// The answer buttons of the question alerts: a tap by layout name for code without a pointer, and
// the name of the button a click came from.

#include <initializer_list>
#include <string>

#include "osvan/core/components/ButtonBox.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

struct DialogAnswer {
    // Clicks the first of the buttons named so; none does nothing.
    static void press(const std::string& name,
                      std::initializer_list<osvan::core::components::ButtonBox*> buttons);
    // The click's button name when it is one of the answers, else empty.
    static std::string of(platform::events::MouseEvent& e, std::initializer_list<const char*> answers);
};

}  // namespace me::view::panel::alert::useAlert
