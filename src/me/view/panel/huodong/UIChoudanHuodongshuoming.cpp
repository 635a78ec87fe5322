/*
 * Shows a fixed text popup on the alert layer and closes it when a click can be traced to its
 * close button. The instance is shared and outlives each showing, so show() has to reset what the
 * last reader left behind.
 */
#include "me/view/panel/huodong/UIChoudanHuodongshuoming.h"

#include "osvan/core/components/Panel.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIChoudanHuodongshuoming> UIChoudanHuodongshuoming::getInstance() {
    static const auto instance = Component::create<UIChoudanHuodongshuoming>();
    return instance;
}

std::shared_ptr<UIChoudanHuodongshuoming> UIChoudanHuodongshuoming::show() {
    const auto& popup = getInstance();
    // The panel keeps its scroll position between shows, so it is put back to the top before the
    // popup appears.
    if (popup->playerInfoBox) popup->playerInfoBox->scrollTo(0, 0);
    popup->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return popup;
}

void UIChoudanHuodongshuoming::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIChoudanHuodongshuoming::onTap);
}

void UIChoudanHuodongshuoming::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIChoudanHuodongshuoming::onTap);
}

void UIChoudanHuodongshuoming::onTap(MouseEvent& e) {
    // Starts at the innermost touched object and climbs, so a click on a part of the button counts
    // too.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "closed_btn") return hide();
}

}  // namespace me::view::panel::huodong
