/*
 * Runs the rename window, one shared instance whose remaining_ holds the seconds left before the
 * next rename. fillPanel works that number out from the server time and starts a one-second timer
 * when the wait is in its last day; tick then lowers it. confirm reads the same number, so
 * fillPanel has to run at each opening before OK means anything. Typing and OK share typedWarning,
 * and a name that passes leaves through the ok_btn callback.
 */
#include "me/view/panel/map/UIPanelChangeUserName.h"

#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/events/map/EventChangeUserName.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/data/Value.h"

namespace me::view::panel::map {

using E = me::events::map::EventChangeUserName;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelChangeUserName> UIPanelChangeUserName::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelChangeUserName>();
    return instance;
}

// Exactly 86400 still counts down, while zero does not, so this range meets the day branch of
// waitLine without a gap.
bool UIPanelChangeUserName::countsDown(double remaining) {
    return remaining > 0 && remaining <= 86400;
}

// Days are rounded up: 90000 seconds is about 1.04 days and reads as 2. At 86400 the day test
// fails and the clock text takes over. Zero, a negative wait and 30 days or more all give the
// general line.
std::string UIPanelChangeUserName::waitLine(double remaining) {
    const double days = remaining / 86400;
    if (days > 1 && days < 30)
        return "修改名称还需要：" + std::to_string(platform::data::Value(std::ceil(days)).toInt()) + "天";
    if (countsDown(remaining)) return "修改名称还需要：" + fw::utils::Sutil::turnTimeToStr(remaining);
    return kEvery30Days;
}

void UIPanelChangeUserName::fillPanel() {
    if (userNameInput) userNameInput->setText("");
    hideWarning();
    // Without a player both times are 0, so the wait comes out as the full 2592000 seconds and
    // confirm refuses.
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double now = user ? user->getNowServerTime() : 0;
    remaining_ = std::floor(remainingSeconds(now, user ? user->upDateNameTs : 0));
    if (timeNeedTXT) timeNeedTXT->setText(waitLine(remaining_));
    // The old loop is cleared before the test, or a count left from an earlier opening would go on
    // lowering the new remaining_ even when the wait is no longer in its last day.
    App::timer().clearTimer(this, &UIPanelChangeUserName::tick);
    if (countsDown(remaining_)) App::timer().doLoop(1000, this, &UIPanelChangeUserName::tick);
}

// The count is lowered before the label test, so confirm sees the right wait even without a label.
// From 1 the next tick shows zero and the one after it goes to -1, which brings back the general
// line and ends the loop.
void UIPanelChangeUserName::tick() {
    remaining_ -= 1;
    if (!timeNeedTXT) return;
    if (remaining_ < 0) {
        timeNeedTXT->setText(std::string(kEvery30Days));
        App::timer().clearTimer(this, &UIPanelChangeUserName::tick);
    } else {
        timeNeedTXT->setText("修改名称还需要：" + fw::utils::Sutil::turnTimeToStr(remaining_));
    }
}

// The blank is tested first, so a name with both a blank and a banned word gets the blank warning.
// An empty name is left to confirm.
std::string UIPanelChangeUserName::typedWarning(const std::string& name) const {
    if (name.find(' ') != std::string::npos) return kBlank;
    if (!words_.checkUserNameIsLegal(name)) return kSensitive;
    return "";
}

void UIPanelChangeUserName::showWarning(const std::string& text) {
    if (!warningTXT) return;
    warningTXT->setText(text);
    warningTXT->setVisible(true);
}

void UIPanelChangeUserName::hideWarning() {
    if (warningTXT) warningTXT->setVisible(false);
}

// The checks run from the wait to the name to the price, and the first failure ends the call, so
// the diamonds are looked at only for a name that could be used.
void UIPanelChangeUserName::confirm() {
    if (remaining_ > 0) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kTooSoon);
        return;
    }
    const std::string name = userNameInput ? userNameInput->text() : std::string();
    if (name.empty()) return showWarning(kEmpty);
    if (const std::string w = typedWarning(name); !w.empty()) return showWarning(w);
    hideWarning();
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, kPrice)) return;
    runCallbackWith(E::ok_btn, Value::array({Value(name)}));
}

void UIPanelChangeUserName::registListeners() {
    const std::string address = URI::assetsUrl() + fw::utils::WarnningWords::kFile;
    App::log().info(this, address + " 开始下载");
    words_.load(address);
    addEventListener(MouseEvent::CLICK, this, &UIPanelChangeUserName::onTap);
    if (userNameInput)
        userNameInput->addEventListener(platform::events::Event::CHANGE, this,
                                        &UIPanelChangeUserName::onChange);
}

// The instance outlives its closing, so the timer has to be stopped here or tick would go on for a
// closed window.
void UIPanelChangeUserName::distroyListeners() {
    App::timer().clearTimer(this, &UIPanelChangeUserName::tick);
    removeEventListener(MouseEvent::CLICK, this, &UIPanelChangeUserName::onTap);
    if (userNameInput)
        userNameInput->removeEventListener(platform::events::Event::CHANGE, this,
                                           &UIPanelChangeUserName::onChange);
}

// Hiding first also clears a warning left by OK, such as the one for an empty name, as soon as the
// player types.
void UIPanelChangeUserName::onChange(platform::events::Event&) {
    hideWarning();
    const std::string w = typedWarning(userNameInput ? userNameInput->text() : std::string());
    if (!w.empty()) showWarning(w);
}

void UIPanelChangeUserName::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "okBtn"))
        confirm();
    else if (PopupTap::on(*this, e, "cancelBtn"))
        runCallbackWith(E::cancel_btn, Value::array());
}

}  // namespace me::view::panel::map
