#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

namespace me::view::panel::alert::useAlert {

UIWarnMsgPopup& UIWarnMsgPopup::getInstance() {
    static UIWarnMsgPopup p;
    return p;
}

void UIWarnMsgPopup::show(const std::string& message, Callback callback, bool /*modal*/) {
    text_ = UIQuerryMsgPopup::withoutLineBreaks(message);
    callback_ = std::move(callback);
    shown_ = true;
    ++showCount_;
}

void UIWarnMsgPopup::pressOk() {
    if (!shown_) return;
    Callback cb = callback_;
    if (cb) cb(okBtn);
    hide();
}

void UIWarnMsgPopup::hide() {
    shown_ = false;
    callback_ = nullptr;
}

}  // namespace me::view::panel::alert::useAlert
