/*
 * Static calls show, hide and query one shared cover, which instance creates on first use, so
 * callers never hold it themselves.
 */
#include "me/view/panel/start/UIWaitLoadPopup.h"

#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::start {

// The position is set at every call, not just at creation, so even a query puts the cover back at
// 100.
std::shared_ptr<UIWaitLoadPopup> UIWaitLoadPopup::instance() {
    static const auto p = osvan::core::components::Component::create<UIWaitLoadPopup>();
    // Where the server-call cover stands too: the shared layout is centred from there.
    p->setX(100);
    return p;
}

void UIWaitLoadPopup::show(bool ismodal, platform::display::DisplayObjectContainer* parent) {
    auto p = instance();
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), ismodal,
                      0.5);
    // Set again at each show, so setVisible takes effect from the next show on. An alpha of 0
    // changes the look only; ismodal is passed on as given.
    p->setModalAlpha(isVisible_ ? 0.5 : 0);
}

void UIWaitLoadPopup::hide(platform::events::Event*) {
    instance()->MyDialog::hide();
}

bool UIWaitLoadPopup::shown() {
    return instance()->isShown();
}

double UIWaitLoadPopup::coverAlpha() {
    return instance()->modalAlpha();
}

}  // namespace me::view::panel::start
