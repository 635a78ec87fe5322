#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

#include "App.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

namespace me::view::panel::alert::useAlert {

UIInfoMsgAlert& UIInfoMsgAlert::getInstance() {
    static UIInfoMsgAlert p;
    return p;
}

void UIInfoMsgAlert::show(const std::string& text, std::function<void()> callback, int delayMs) {
    text_ = UIQuerryMsgPopup::withoutLineBreaks(text);
    callback_ = std::move(callback);
    shown_ = true;
    ++showCount_;
    App::timer().doOnce(delayMs, osvan::core::handlers::CallbackKey::of(this, &UIInfoMsgAlert::close),
                        [this] { close(); });
}

void UIInfoMsgAlert::close() {
    if (!shown_) return;
    App::timer().clearTimer(osvan::core::handlers::CallbackKey::of(this, &UIInfoMsgAlert::close));
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb();
    shown_ = false;
}

}  // namespace me::view::panel::alert::useAlert
