/*
 * Shows one message in a shared tip. show() strips the line breaks and stores a callback that sets
 * the text, then opens the dialog; a click on the child named "closeBtn" hides it again.
 */
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"

#include "fw/utils/Sutil.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIInfoTipAlert> UIInfoTipAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIInfoTipAlert>();
    return instance;
}

std::shared_ptr<UIInfoTipAlert> UIInfoTipAlert::show(const std::string& message, bool modal,
                                                     platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    const std::string text = fw::utils::Sutil::deleteLineBreak(message);
    std::weak_ptr<UIInfoTipAlert> weak = p;
    // The text goes in during the show, before the popup is added.
    p->showCallback = [weak, text] {
        if (auto self = weak.lock(); self && self->txt) self->txt->setText(text);
    };
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal, 0.5);
    return p;
}

void UIInfoTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIInfoTipAlert::onTap);
}

void UIInfoTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIInfoTipAlert::onTap);
}

// The listener sits on the whole tip, so clicks on its text or background arrive here too and are
// ignored. Just the target's own name is compared; its parents are not searched.
void UIInfoTipAlert::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    if (target && target->name() == "closeBtn") hide();
}

}  // namespace me::view::panel::alert::useAlert
