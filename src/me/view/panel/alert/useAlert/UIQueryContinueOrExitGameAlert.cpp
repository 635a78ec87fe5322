/*
 * Asks one question through a single shared dialog and passes the layout name of the tapped button
 * to the callback given with the latest show. A show stores callback and text, then opens the
 * dialog over the given parent or, without one, the alert layer. Both buttons share onButton,
 * which gets the name from DialogAnswer, hides the dialog and calls back.
 */
#include "me/view/panel/alert/useAlert/UIQueryContinueOrExitGameAlert.h"

#include "fw/utils/Sutil.h"
#include "me/view/panel/alert/useAlert/DialogAnswer.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIQueryContinueOrExitGameAlert> UIQueryContinueOrExitGameAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIQueryContinueOrExitGameAlert>();
    return instance;
}

std::shared_ptr<UIQueryContinueOrExitGameAlert> UIQueryContinueOrExitGameAlert::show(
    const std::string& message, Callback callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // An earlier question still open loses its callback here, since the instance holds just one.
    p->callback_ = std::move(callback);
    if (p->myText) p->myText->setText(fw::utils::Sutil::deleteLineBreak(message));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

void UIQueryContinueOrExitGameAlert::registListeners() {
    if (continueGameBtn)
        continueGameBtn->addEventListener(MouseEvent::CLICK, this, &UIQueryContinueOrExitGameAlert::onButton);
    if (exitGameBtn)
        exitGameBtn->addEventListener(MouseEvent::CLICK, this, &UIQueryContinueOrExitGameAlert::onButton);
}

void UIQueryContinueOrExitGameAlert::distroyListeners() {
    if (continueGameBtn)
        continueGameBtn->removeEventListener(MouseEvent::CLICK, this,
                                             &UIQueryContinueOrExitGameAlert::onButton);
    if (exitGameBtn)
        exitGameBtn->removeEventListener(MouseEvent::CLICK, this, &UIQueryContinueOrExitGameAlert::onButton);
}

void UIQueryContinueOrExitGameAlert::press(const std::string& button) {
    DialogAnswer::press(button, {continueGameBtn.get(), exitGameBtn.get()});
}

void UIQueryContinueOrExitGameAlert::onButton(MouseEvent& e) {
    const std::string name = DialogAnswer::of(e, {continueBtn, exitBtn});
    // A click that matches neither name leaves the dialog open and the callback unused.
    if (name.empty()) return;
    // Hidden first, so the callback may ask the question again at once.
    hide();
    // Runs a copy: a show from inside the callback assigns callback_, which would otherwise
    // replace the function while it runs.
    if (auto cb = callback_) cb(name);
}

}  // namespace me::view::panel::alert::useAlert
