/*
 * Fills the phone-binding window from the player record and turns taps into callbacks. fillPanel
 * picks the bind or unbind button and resets the inputs; one click listener on the whole window
 * then leads to onTap, which finds the tapped button by name. The typed text is handed over as it
 * stands, and the callback's owner does the rest.
 */
#include "me/view/panel/map/UIBindUserPhone.h"

#include <cmath>

#include "me/events/map/EventBindUserPhone.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::map {

using E = me::events::map::EventBindUserPhone;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIBindUserPhone> UIBindUserPhone::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBindUserPhone>();
    return instance;
}

std::string UIBindUserPhone::boundToast(double reward) {
    // Written as a negated test so that NaN also gets the plain toast; a reward of 99.6 is rounded
    // and shown as 100.
    if (!(reward > 0)) return "绑定成功！";
    return "绑定成功！成功领取首次绑定奖励 " + std::to_string(static_cast<long long>(std::llround(reward))) +
           "钻石";
}

void UIBindUserPhone::fillPanel() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    if (yilingquFlag) yilingquFlag->setVisible(user->hasBindMoblieReward);
    if (inputTXT_PhoneID) inputTXT_PhoneID->setText("");
    if (inputTXT_Code) inputTXT_Code->setText("");
    if (jiechubangdingBtn) jiechubangdingBtn->setVisible(user->IsBindMobile);
    if (kaishibangdingBtn) kaishibangdingBtn->setVisible(!user->IsBindMobile);
    // Has to come after the clearing above, which would otherwise wipe the mask.
    if (user->IsBindMobile && inputTXT_PhoneID) inputTXT_PhoneID->setText("******");
}

void UIBindUserPhone::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBindUserPhone::onTap);
}

void UIBindUserPhone::distroyListeners() {
    // Must name the same event and method as the registration, or the listener stays on.
    removeEventListener(MouseEvent::CLICK, this, &UIBindUserPhone::onTap);
}

void UIBindUserPhone::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    const std::string phone = inputTXT_PhoneID ? inputTXT_PhoneID->text() : std::string();
    if (PopupTap::on(*this, e, "btnClose")) {
        runCallbackWith(E::close_btn, Value::array());
    } else if (PopupTap::on(*this, e, "fasongyanzhengmaBtn")) {
        runCallbackWith(E::sendCode_btn, Value::array({Value(phone)}));
    } else if (PopupTap::on(*this, e, "kaishibangdingBtn")) {
        const std::string code = inputTXT_Code ? inputTXT_Code->text() : std::string();
        runCallbackWith(E::bindPhone_btn, Value::array({Value(phone), Value(code)}));
    } else if (PopupTap::on(*this, e, "jiechubangdingBtn")) {
        runCallbackWith(E::removeBind_btn, Value::array());
    }
}

}  // namespace me::view::panel::map
