#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIInfoMsgAlert> UIInfoMsgAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIInfoMsgAlert>();
    return instance;
}

std::shared_ptr<UIInfoMsgAlert> UIInfoMsgAlert::show(const std::string& message,
                                                     std::function<void()> callback, int delayMs, bool modal,
                                                     platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    p->delay_ = delayMs;
    // A popup whose layout is missing still shows and closes, without its text.
    if (p->myText) p->myText->setText(fw::utils::Sutil::deleteLineBreak(message));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

void UIInfoMsgAlert::afterShow() {
    // Each show starts a countdown of its own and earlier ones keep running: the first one to end
    // closes the toast. They run on the frame tick through the shared timer.
    countdown_ = osvan::core::handlers::CallbackKey::tagged(this, ++countdowns_);
    const auto key = countdown_;
    App::timer().doOnce(delay_, key, [this, key] {
        App::timer().clearTimer(key);
        close();
    });
}

void UIInfoMsgAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIInfoMsgAlert::onTap);
}

void UIInfoMsgAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIInfoMsgAlert::onTap);
}

void UIInfoMsgAlert::tap() {
    dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIInfoMsgAlert::onTap(MouseEvent&) {
    App::timer().clearTimer(countdown_);
    close();
}

void UIInfoMsgAlert::close() {
    if (!isShown()) return;
    if (auto cb = callback_) cb();
    hide();
}

}  // namespace me::view::panel::alert::useAlert
