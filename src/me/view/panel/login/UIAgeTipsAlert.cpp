/*
 * Shows one shared notice as a modal dialog and hides it when its close button is clicked.
 */
#include "me/view/panel/login/UIAgeTipsAlert.h"

#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::login {

std::shared_ptr<UIAgeTipsAlert> UIAgeTipsAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIAgeTipsAlert>();
    return instance;
}

std::shared_ptr<UIAgeTipsAlert> UIAgeTipsAlert::show() {
    auto p = getInstance();
    // The call names MyDialog because the static show() of this class hides the inherited one that
    // takes a parent and the modal flag.
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

// The listener sits on the button itself, so a layout without closed_btn gets none.
void UIAgeTipsAlert::registListeners() {
    if (closed_btn)
        closed_btn->addEventListener(platform::events::MouseEvent::CLICK, this, &UIAgeTipsAlert::onClose);
}

void UIAgeTipsAlert::distroyListeners() {
    if (closed_btn)
        closed_btn->removeEventListener(platform::events::MouseEvent::CLICK, this, &UIAgeTipsAlert::onClose);
}

void UIAgeTipsAlert::onClose(platform::events::Event&) {
    hide();
}

}  // namespace me::view::panel::login
