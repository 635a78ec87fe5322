/*
 * Shows a text in one shared dialog until its OK button is clicked; show replaces the text and
 * callback of the previous use, so one message is held at a time.
 */
#include "me/view/panel/huodong/UIPanelShowMessage.h"

#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelShowMessage> UIPanelShowMessage::getInstance() {
    static const auto instance = Component::create<UIPanelShowMessage>();
    return instance;
}

std::shared_ptr<UIPanelShowMessage> UIPanelShowMessage::show(
    const std::string& message, Callback callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    const auto& popup = getInstance();
    popup->callback_ = std::move(callback);
    if (popup->messageShow) popup->messageShow->setText(message);
    popup->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return popup;
}

void UIPanelShowMessage::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelShowMessage::onTap);
}

void UIPanelShowMessage::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelShowMessage::onTap);
}

void UIPanelShowMessage::onTap(MouseEvent& e) {
    // Climbs from the clicked object towards the popup, so a click on a child of btn_ok counts as
    // well.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btn_ok") {
            // A copy is run because the callback may call show, which would replace callback_
            // during its own call.
            auto callback = callback_;
            if (callback) callback("okBtn");
            hide();
            return;
        }
}

}  // namespace me::view::panel::huodong
