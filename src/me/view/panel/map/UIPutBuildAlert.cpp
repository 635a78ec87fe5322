/*
 * Reports the showing, closing and button taps of the building placement dialog as events, and
 * moves the tutorial on after a confirmed placement at certain steps.
 */
#include "me/view/panel/map/UIPutBuildAlert.h"

#include <cstdint>

#include "me/view/panel/map/EventPutBuildAlert.h"
#include "me/view/panel/novice/UINovice.h"

namespace me::view::panel::map {

using E = EventPutBuildAlert;
using me::view::panel::novice::UINovice;

const std::shared_ptr<UIPutBuildAlert>& UIPutBuildAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPutBuildAlert>();
    return instance;
}

const char* UIPutBuildAlert::showReport() const {
    return E::showBuildDrag;
}

const char* UIPutBuildAlert::closeReport() const {
    return E::closeBuildDrag;
}

void UIPutBuildAlert::clicked(const std::string& control) {
    if (control == "okBtn") {
        // The step is copied before the report because handling OK may itself change
        // UINovice::num. In that case the comparison below fails and the tutorial does not advance
        // twice for one tap.
        const std::int32_t step = UINovice::num;
        report(E::ok_click);
        // Only a placement that succeeded closes the dialog; a refused one leaves the step as it is.
        if (!isShown() && UINovice::num == step &&
            (step == UINovice::buyFarm4 || step == UINovice::buyFood4 || step == UINovice::buyBreed4))
            UINovice::continuePlay();
    } else if (control == "cancelBtn") {
        // Cancel is only reported; nothing here hides the dialog.
        report(E::cancel_click);
    }
}

}  // namespace me::view::panel::map
