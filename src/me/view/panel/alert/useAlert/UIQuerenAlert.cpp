/*
 * Asks a question with two buttons and keeps a separate callback for each. show() stores both and
 * opens the shared dialog; a click on either button reaches onButton(), which picks the matching
 * callback, drops both, hides the dialog and then runs the chosen one.
 */
#include "me/view/panel/alert/useAlert/UIQuerenAlert.h"

#include "fw/utils/Sutil.h"
#include "me/view/panel/alert/useAlert/DialogAnswer.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIQuerenAlert> UIQuerenAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIQuerenAlert>();
    return instance;
}

void UIQuerenAlert::initialize() {
    // The base call comes first, as the captions are written into buttons that belong to the
    // layout. The caption is expected as the second child; a button without a Label there keeps
    // its own.
    zidongtongbushibaiUI::initialize();
    for (const auto& [button, caption] :
         {std::pair{continueGameBtn, "确  认"}, std::pair{exitGameBtn, "取  消"}})
        if (button && button->numChildren() > 1)
            if (auto label = std::dynamic_pointer_cast<osvan::core::components::Label>(button->getChildAt(1)))
                label->setText(caption);
}

std::shared_ptr<UIQuerenAlert> UIQuerenAlert::show(const std::string& message, Callback confirm,
                                                   Callback cancel, bool modal,
                                                   platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->confirm_ = std::move(confirm);
    p->cancel_ = std::move(cancel);
    if (p->myText) p->myText->setText(fw::utils::Sutil::deleteLineBreak(message));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

// Both buttons share one handler, which tells them apart by name. The removal must name the same
// event, object and method as the registration.
void UIQuerenAlert::registListeners() {
    for (const auto& b : {continueGameBtn, exitGameBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIQuerenAlert::onButton);
}

void UIQuerenAlert::distroyListeners() {
    for (const auto& b : {continueGameBtn, exitGameBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIQuerenAlert::onButton);
}

void UIQuerenAlert::press(const std::string& button) {
    DialogAnswer::press(button, {continueGameBtn.get(), exitGameBtn.get()});
}

void UIQuerenAlert::onButton(MouseEvent& e) {
    const std::string name = DialogAnswer::of(e, {continueBtn, exitBtn});
    // An empty name means the event matches neither button; the dialog stays open and keeps its
    // callbacks.
    if (name.empty()) return;
    // Taken and hidden first: a callback may show the dialog again.
    auto cb = name == continueBtn ? std::move(confirm_) : std::move(cancel_);
    // Both are cleared, so the callback not chosen cannot linger and whatever it captured is
    // released. This must precede the call, or it would wipe callbacks set by a new show.
    confirm_ = nullptr;
    cancel_ = nullptr;
    hide();
    if (cb) cb();
}

}  // namespace me::view::panel::alert::useAlert
