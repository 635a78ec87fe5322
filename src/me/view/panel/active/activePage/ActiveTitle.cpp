/*
 * The window is compared with the server clock once, in build, which picks a hidden label, a date
 * range or a countdown. The countdown then runs on its own counter, and at zero it hands control
 * back to the page through the rebuild callback.
 */
#include "me/view/panel/active/activePage/ActiveTitle.h"

#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/signin/ServerDate.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::active::activePage {

ActiveTitle::~ActiveTitle() {
    // The timer is registered with this object's address, so it must be cleared before the object
    // goes.
    stop();
}

std::int64_t ActiveTitle::now() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the clock reads 0, so a window with a positive start counts as not begun.
    return user ? user->nowServerSeconds() : 0;
}

std::string ActiveTitle::dateText(std::int64_t seconds) {
    const auto d = me::model::vo::signin::ServerDate::of(static_cast<double>(seconds));
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

std::string ActiveTitle::rangeText(std::int64_t start, std::int64_t end) {
    return "活动时间：" + dateText(start) + "至" + dateText(end);
}

std::string ActiveTitle::countdownText(std::int64_t left) {
    return "结束倒计时：" + fw::utils::Sutil::turnTimeToStr(static_cast<double>(left < 0 ? 0 : left));
}

void ActiveTitle::stop() {
    App::timer().clearTimer(this, &ActiveTitle::tick);
    counting_ = false;
}

void ActiveTitle::build(osvan::core::components::Label* label, std::int64_t start, std::int64_t end,
                        std::function<void()> rebuild) {
    // build may run again during a countdown; the old timer is cleared first, and an early return
    // below leaves none running.
    stop();
    label_ = label;
    rebuild_ = std::move(rebuild);
    open_ = false;
    if (label_) label_->setVisible(false);
    const std::int64_t t = now();
    if (t < start || t > end) return;
    open_ = true;
    left_ = end - t;
    if (label_) label_->setVisible(true);
    // Exactly 86400 seconds left already starts the countdown; 86401 shows the dates.
    if (left_ <= kLastDay) {
        if (label_) label_->setText(countdownText(left_));
        counting_ = true;
        App::timer().doLoop(1000, this, &ActiveTitle::tick);
    } else if (label_) {
        label_->setText(rangeText(start, end));
    }
}

void ActiveTitle::tick() {
    --left_;
    if (left_ <= 0) {
        // The timer stops before the callback, because a rebuild may start a new one that a later
        // stop would clear. With 2 left, the first tick shows 1 and the second ends here.
        stop();
        if (rebuild_) rebuild_();
        return;
    }
    if (label_) label_->setText(countdownText(left_));
}

}  // namespace me::view::panel::active::activePage
