#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"

namespace me::view::panel::alert::useAlert {

UIQuerryMsgPopup& UIQuerryMsgPopup::getInstance() {
    static UIQuerryMsgPopup p;
    return p;
}

std::string UIQuerryMsgPopup::withoutLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

void UIQuerryMsgPopup::show(const std::string& text, Callback callback) {
    text_ = withoutLineBreaks(text);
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
