/*
 * Shows a text input and a button and hands what was typed to one callback. getInstance stores the
 * callback and writes the hint into the input as ordinary text; gaining focus blanks it, and a
 * press reports whatever the input then holds. show adds the two listeners and hide takes the same
 * two away.
 */
#include "me/view/panel/active/activePage/UICDKActiveView.h"

#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/TextInput.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::active::activePage {

using platform::events::FocusEvent;
using platform::events::MouseEvent;

std::shared_ptr<UICDKActiveView> UICDKActiveView::getInstance(Click click) {
    auto page = osvan::core::components::Component::create<UICDKActiveView>();
    page->click_ = std::move(click);
    if (page->inputTXT) page->inputTXT->setText(kHint);
    return page;
}

void UICDKActiveView::press() {
    // A layout without the input reports an empty string; without a callback a press does nothing.
    if (click_) click_(inputTXT ? inputTXT->text() : std::string());
}

void UICDKActiveView::focusIn() {
    if (inputTXT) inputTXT->setText("");
}

void UICDKActiveView::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    if (okBtn) okBtn->addEventListener(MouseEvent::CLICK, this, &UICDKActiveView::onTap);
    if (inputTXT) inputTXT->addEventListener(FocusEvent::FOCUS_IN, this, &UICDKActiveView::onFocus);
    container.addChild(sharedFromThis());
}

void UICDKActiveView::hide() {
    if (okBtn) okBtn->removeEventListener(MouseEvent::CLICK, this, &UICDKActiveView::onTap);
    if (inputTXT) inputTXT->removeEventListener(FocusEvent::FOCUS_IN, this, &UICDKActiveView::onFocus);
    if (auto* p = parent()) p->removeChild(this);
    shown_ = false;
}

}  // namespace me::view::panel::active::activePage
