/*
 * Keeps one shared popup whose text and callback are swapped at each show() before MyDialog puts
 * it on screen. Clicks arrive at the popup itself and are traced back to the button by name, and a
 * running count of shows tells the tap handler whether the callback opened the popup again.
 */
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"

#include "fw/utils/Sutil.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIActionRuleTipAlert> UIActionRuleTipAlert::getInstance() {
    static const auto instance = Component::create<UIActionRuleTipAlert>();
    return instance;
}

std::shared_ptr<UIActionRuleTipAlert> UIActionRuleTipAlert::show(
    const std::string& msg, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    const auto& popup = getInstance();
    popup->callback_ = std::move(callback);
    // onTap() compares this count before and after the callback to notice a nested show().
    ++popup->shows_;
    if (popup->myText) popup->myText->setText(fw::utils::Sutil::deleteLineBreak(msg));
    popup->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return popup;
}

void UIActionRuleTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIActionRuleTipAlert::onTap);
}

void UIActionRuleTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIActionRuleTipAlert::onTap);
}

void UIActionRuleTipAlert::onTap(MouseEvent& e) {
    if (!isShown()) return;
    // The click target may be a child inside the button, so the walk climbs the parents until it
    // meets the name or the popup itself.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "okBtn") {
            // A callback that shows the popup again with a new text keeps it up.
            const auto callback = callback_;
            // With shows_ at 3, a callback that calls show() leaves 4 and hide() is skipped;
            // otherwise the count is still 3 and the popup closes.
            const unsigned shown = shows_;
            if (callback) callback();
            if (shows_ == shown) hide();
            return;
        }
}

}  // namespace me::view::panel::huodong
