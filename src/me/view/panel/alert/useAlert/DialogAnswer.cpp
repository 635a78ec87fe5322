/*
 * Simulates a click on a button found by name, and turns a real click back into the answer name it
 * stands for.
 */
#include "me/view/panel/alert/useAlert/DialogAnswer.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

void DialogAnswer::press(const std::string& name,
                         std::initializer_list<osvan::core::components::ButtonBox*> buttons) {
    for (auto* b : buttons) {
        if (b && b->name() == name) {
            b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
            return;
        }
    }
}

std::string DialogAnswer::of(MouseEvent& e, std::initializer_list<const char*> answers) {
    // Uses the object whose listener is running, not the innermost one hit, which could be a label
    // inside the button.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return {};
    for (const char* a : answers)
        if (target->name() == a) return a;
    return {};
}

}  // namespace me::view::panel::alert::useAlert
