/*
 * Asks an OK/cancel question and reports the answer to a single callback as the name of the
 * pressed button. show() and showMarkup() both lead to present(), which differs for them in
 * whether the text is treated as markup. Either button ends in onButton(), which hides the popup
 * before it calls back.
 */
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

#include "fw/utils/Sutil.h"
#include "me/view/panel/alert/useAlert/DialogAnswer.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIQuerryMsgPopup> UIQuerryMsgPopup::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIQuerryMsgPopup>();
    return instance;
}

std::shared_ptr<UIQuerryMsgPopup> UIQuerryMsgPopup::show(const std::string& message, Callback callback,
                                                         bool modal,
                                                         platform::display::DisplayObjectContainer* parent) {
    return present(message, false, std::move(callback), modal, parent);
}

std::shared_ptr<UIQuerryMsgPopup> UIQuerryMsgPopup::showMarkup(const std::string& markup, Callback callback) {
    return present(markup, true, std::move(callback), true, nullptr);
}

std::shared_ptr<UIQuerryMsgPopup> UIQuerryMsgPopup::present(
    const std::string& message, bool markup, Callback callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    // A popup whose layout is missing still shows and closes, without its text.
    if (p->myText) {
        // Set on every show, in both directions: the label is shared, so a plain question after a
        // markup one would otherwise still be read as markup. It is set before the text, so the
        // new text meets the right mode.
        p->myText->setIsHtml(markup);
        p->myText->setText(fw::utils::Sutil::deleteLineBreak(message));
    }
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

void UIQuerryMsgPopup::registListeners() {
    if (btn_ok) btn_ok->addEventListener(MouseEvent::CLICK, this, &UIQuerryMsgPopup::onButton);
    if (btn_cancel) btn_cancel->addEventListener(MouseEvent::CLICK, this, &UIQuerryMsgPopup::onButton);
}

void UIQuerryMsgPopup::distroyListeners() {
    if (btn_ok) btn_ok->removeEventListener(MouseEvent::CLICK, this, &UIQuerryMsgPopup::onButton);
    if (btn_cancel) btn_cancel->removeEventListener(MouseEvent::CLICK, this, &UIQuerryMsgPopup::onButton);
}

// Takes a button's name and passes both buttons on as candidates; they may be null if the layout
// lacks them.
void UIQuerryMsgPopup::press(const std::string& button) {
    DialogAnswer::press(button, {btn_ok.get(), btn_cancel.get()});
}

void UIQuerryMsgPopup::onButton(MouseEvent& e) {
    // Gives "okBtn" or "cancelBtn", the value the callback receives. An empty name leaves the
    // question open.
    const std::string name = DialogAnswer::of(e, {okBtn, cancelBtn});
    if (name.empty()) return;
    // Hidden first, so the callback may ask the question again at once.
    hide();
    // Runs a copy: the callback may call show(), which replaces callback_, and the function being
    // executed must not be destroyed meanwhile.
    if (auto cb = callback_) cb(name);
}

}  // namespace me::view::panel::alert::useAlert
