/*
 * Switches one shared window between entering a code and showing a saved one, and reports taps to
 * its owner as events. It does not save anything itself: a tap on the save button only sends the
 * typed text out, and the window changes over when saveCallBack() is called.
 */
#include "me/view/panel/huodong/UILeavingReturnCode.h"

#include "me/events/huodong/EventLeavingReturnCode.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventLeavingReturnCode;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UILeavingReturnCode> UILeavingReturnCode::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILeavingReturnCode>();
    return instance;
}

std::string UILeavingReturnCode::maskedCode(const std::string& code) {
    // Whole characters: the first two, then one mark for each of the others.
    std::string shown;
    // Counts characters, not bytes.
    int seen = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx and belong to the character before them.
        // They are copied for the first two characters and dropped for the rest, so "ab12" becomes
        // "ab**" and a later three-byte character gives a single mark.
        if ((c & 0xC0) == 0x80) {
            if (seen <= 2) shown += code[i];
            continue;
        }
        ++seen;
        if (seen <= 2)
            shown += code[i];
        else
            shown += '*';
    }
    return shown;
}

void UILeavingReturnCode::fillPanel() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // The field holds a dynamic value, and only a string counts as a code; a missing user or
    // another type leads to the entry part.
    const bool has = user && user->returncode.isString();
    if (has) return saveCallBack(user->returncode.asString());
    if (setBox) setBox->setVisible(true);
    if (infoBox) infoBox->setVisible(false);
    if (inputTXT) inputTXT->setText("");
}

void UILeavingReturnCode::saveCallBack(const std::string& code) {
    if (setBox) setBox->setVisible(false);
    // The typed text is cleared so that it does not linger in the hidden input.
    if (inputTXT) inputTXT->setText("");
    if (infoBox) infoBox->setVisible(true);
    if (psdTXT) psdTXT->setText(maskedCode(code));
}

void UILeavingReturnCode::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UILeavingReturnCode::onTap);
}

void UILeavingReturnCode::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UILeavingReturnCode::onTap);
}

void UILeavingReturnCode::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    // Close is tested first and works in both parts; the save button counts only while the entry
    // part is visible.
    if (PopupTap::on(*this, e, "codeCloseBtn"))
        runCallbackWith(E::close, Value::array());
    else if (setBox && setBox->visible() && PopupTap::on(*this, e, "codeOkBtn"))
        runCallbackWith(E::sendPsd, Value::array({Value(inputTXT ? inputTXT->text() : std::string())}));
}

}  // namespace me::view::panel::huodong
