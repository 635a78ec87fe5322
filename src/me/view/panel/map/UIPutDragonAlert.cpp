/*
 * Supplies the event names that report the opening and closing of the pet placement dialog, and
 * reports a tap on cancel.
 */
#include "me/view/panel/map/UIPutDragonAlert.h"

#include "me/view/panel/map/EventPutDragonAlert.h"

namespace me::view::panel::map {

using E = EventPutDragonAlert;

const std::shared_ptr<UIPutDragonAlert>& UIPutDragonAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPutDragonAlert>();
    return instance;
}

const char* UIPutDragonAlert::showReport() const {
    return E::startPutDragon;
}

const char* UIPutDragonAlert::closeReport() const {
    return E::closePutDragon;
}

void UIPutDragonAlert::clicked(const std::string& control) {
    // Any other control name is ignored, and hiding the dialog is not done here.
    if (control == "cancelBtn") report(E::cancel_click);
}

}  // namespace me::view::panel::map
