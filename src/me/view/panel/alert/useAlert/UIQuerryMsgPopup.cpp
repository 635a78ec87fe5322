#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

#include "fw/utils/Sutil.h"

namespace me::view::panel::alert::useAlert {

UIQuerryMsgPopup& UIQuerryMsgPopup::getInstance() {
    static UIQuerryMsgPopup p;
    return p;
}

void UIQuerryMsgPopup::show(const std::string& text, Callback callback) {
    text_ = fw::utils::Sutil::deleteLineBreak(text);
    callback_ = std::move(callback);
    shown_ = true;
    ++showCount_;
}

void UIQuerryMsgPopup::press(const std::string& button) {
    if (!shown_) return;
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    hide();
    if (cb) cb(button);
}

}  // namespace me::view::panel::alert::useAlert
