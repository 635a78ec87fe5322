/*
 * Puts a caller's text into one shared scroll popup and shows it modally on the alert layer. The
 * scroll position and text are renewed before the popup appears, so nothing of the last showing
 * remains visible, and a click traced to the close button hides it.
 */
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"

#include "osvan/core/components/Label.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIChoujiangProbabilityTipsAlert> UIChoujiangProbabilityTipsAlert::getInstance() {
    static const auto instance = Component::create<UIChoujiangProbabilityTipsAlert>();
    return instance;
}

std::shared_ptr<UIChoujiangProbabilityTipsAlert> UIChoujiangProbabilityTipsAlert::show(
    const std::string& msg) {
    const auto& popup = getInstance();
    if (popup->playerInfoBox) popup->playerInfoBox->scrollTo(0, 0);
    if (popup->lbl_context) {
        // The label is switched to HTML before it gets the text, so msg may carry markup, and a
        // caller with plain text must escape characters such as < itself.
        popup->lbl_context->setIsHtml(true);
        popup->lbl_context->setText(msg);
    }
    popup->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return popup;
}

void UIChoujiangProbabilityTipsAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIChoujiangProbabilityTipsAlert::onTap);
}

void UIChoujiangProbabilityTipsAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIChoujiangProbabilityTipsAlert::onTap);
}

void UIChoujiangProbabilityTipsAlert::onTap(MouseEvent& e) {
    // Reaching the popup itself without meeting the button ends the walk, and the click has no
    // effect.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "closed_btn") return hide();
}

}  // namespace me::view::panel::huodong
