#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

#include "fw/utils/Sutil.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

std::shared_ptr<UIWarnMsgPopup> UIWarnMsgPopup::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIWarnMsgPopup>();
    return instance;
}

std::shared_ptr<UIWarnMsgPopup> UIWarnMsgPopup::show(const std::string& message, Callback callback,
                                                     bool modal,
                                                     platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    ++p->shows_;
    // A popup whose layout is missing still shows and closes, without its text.
    if (p->myText) p->myText->setText(fw::utils::Sutil::deleteLineBreak(message));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return p;
}

void UIWarnMsgPopup::registListeners() {
    if (btn_ok) btn_ok->addEventListener(MouseEvent::CLICK, this, &UIWarnMsgPopup::onOk);
}

void UIWarnMsgPopup::distroyListeners() {
    if (btn_ok) btn_ok->removeEventListener(MouseEvent::CLICK, this, &UIWarnMsgPopup::onOk);
}

void UIWarnMsgPopup::pressOk() {
    if (btn_ok) btn_ok->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIWarnMsgPopup::onOk(MouseEvent&) {
    if (!isShown()) return;
    // The callback runs before the hide. A callback that shows the warning again keeps the new
    // message up instead of losing it to this hide.
    const auto shows = shows_;
    if (auto cb = callback_) cb(okBtn);
    if (shows_ == shows) hide();
}

}  // namespace me::view::panel::alert::useAlert
