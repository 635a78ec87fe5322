/*
 * Lets the player write a broadcast and passes it to the panel's callback. show starts loading the
 * banned words, fillPanel resets the input and the fee, and a tap on the send button leads through
 * onTap to send. There problemOf decides between a toast and the callback. The request itself is
 * left to the receiver of the callback.
 */
#include "me/view/panel/message/UIPanelUserSendSysMessage.h"

#include "App.h"
#include "URI.h"
#include "me/events/message/EventUserSendSysMessage.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"

namespace me::view::panel::message {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelUserSendSysMessage> UIPanelUserSendSysMessage::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelUserSendSysMessage>();
    return instance;
}

void UIPanelUserSendSysMessage::show(platform::display::DisplayObjectContainer* parent, bool modal,
                                     double modalAlpha) {
    const std::string address = URI::assetsUrl() + fw::utils::WarnningWords::kFile;
    App::log().info(this, address + " 开始下载");
    words_.load(address);
    xitongxiaoxiguangboUI::show(parent, modal, modalAlpha);
}

void UIPanelUserSendSysMessage::fillPanel() {
    if (noteInput) {
        noteInput->setMaxChars(kMaxChars);
        // The prompt is real text in the input, not an overlay, which is why problemOf has to
        // compare against it.
        noteInput->setText(kPrompt);
    }
    // Without loaded parameters the fee reads 0.
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (refreshCostTXT)
        refreshCostTXT->setText(std::to_string(params ? params->SystemMessage_UserSnedToMyZone_Cost : 0));
}

std::string UIPanelUserSendSysMessage::problemOf(const std::string& text,
                                                 const fw::utils::WarnningWords& words) {
    // Only an exact match counts as the prompt: with one character added it goes on to the word
    // check.
    if (text.empty() || text == kPrompt) return kEmpty;
    if (!words.checkUserNameIsLegal(text)) return kBanned;
    return {};
}

void UIPanelUserSendSysMessage::send() {
    // A missing input counts as empty text and ends in the refusal toast.
    const std::string text = noteInput ? noteInput->text() : std::string();
    const std::string problem = problemOf(text, words_);
    if (!problem.empty()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(problem);
        return;
    }
    // The panel stays open and keeps its text after this; closing it is a separate event.
    runCallbackWith(me::events::message::EventUserSendSysMessage::note_click,
                    Value::array({Value(text), Value(1)}));
}

void UIPanelUserSendSysMessage::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelUserSendSysMessage::onTap);
    if (noteInput)
        noteInput->addEventListener(platform::events::FocusEvent::FOCUS_IN, this,
                                    &UIPanelUserSendSysMessage::onFocus);
}

// Mirrors registListeners pair by pair; a listener added there needs its removal here.
void UIPanelUserSendSysMessage::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelUserSendSysMessage::onTap);
    if (noteInput)
        noteInput->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this,
                                       &UIPanelUserSendSysMessage::onFocus);
}

void UIPanelUserSendSysMessage::onFocus(platform::events::FocusEvent&) {
    if (noteInput) noteInput->setText("");
}

void UIPanelUserSendSysMessage::onTap(MouseEvent& e) {
    // The target may be a picture or label inside a button, so the walk climbs its parents until a
    // known name turns up. It stops at the panel itself, so taps elsewhere do nothing.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "closeBtn") {
            runCallbackWith(me::events::message::EventUserSendSysMessage::close_click, Value::array());
            return;
        }
        if (d->name() == "noteBtn") {
            send();
            return;
        }
    }
}

}  // namespace me::view::panel::message
