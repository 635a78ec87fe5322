/*
 * Turns the dialog's button names into event reports, and ignores any other control name.
 */
#include "me/view/panel/map/UILiansuoBuildAlert.h"

#include "me/view/panel/map/EventLiansuoBuildAlert.h"

namespace me::view::panel::map {

using E = EventLiansuoBuildAlert;

const std::shared_ptr<UILiansuoBuildAlert>& UILiansuoBuildAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILiansuoBuildAlert>();
    return instance;
}

const char* UILiansuoBuildAlert::showReport() const {
    return nullptr;
}

const char* UILiansuoBuildAlert::closeReport() const {
    return E::close_liansuo;
}

void UILiansuoBuildAlert::clicked(const std::string& control) {
    if (control == "okBtn") {
        // The order matters: the OK is reported while chain mode still stands, because the cancel
        // that follows ends it.
        report(E::liansuo_ok_click);
        report(E::liansuo_cancel_click);
    } else if (control == "cancelBtn") {
        report(E::liansuo_cancel_click);
    }
}

}  // namespace me::view::panel::map
