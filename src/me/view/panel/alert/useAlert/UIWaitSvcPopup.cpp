/*
 * Shows and hides one shared wait cover and counts its shows; hides are not counted, so showCount
 * says nothing about calls still running.
 */
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"

#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

std::shared_ptr<UIWaitSvcPopup> UIWaitSvcPopup::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIWaitSvcPopup>();
    // Set at every access, so even a hide puts x back to 100.
    instance->setX(100);
    return instance;
}

std::shared_ptr<UIWaitSvcPopup> UIWaitSvcPopup::show(bool modal,
                                                     platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    ++p->showCount_;
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    // Replaces the 0.5 just passed to the show with 0 when the cover choice is transparent.
    p->setModalAlpha(coverVisible_ ? 0.5 : 0);
    return p;
}

void UIWaitSvcPopup::hide(platform::events::Event*) {
    getInstance()->MyDialog::hide();
}

}  // namespace me::view::panel::alert::useAlert
