/*
 * Walks a list of buildings, handing each to the subclass's collect and pausing while a call is
 * out. The subclass ends that call through done or fail, and both lead by way of next back into
 * start. The run number makes callbacks from a former run harmless.
 */
#include "me/view/panel/alert/useAlert/UIAutoCollectAlert.h"

#include "App.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::view::panel::alert::useAlert {

void UIAutoCollectAlert::startRun(const Buildings& list, std::function<void()> callback, bool modal,
                                  platform::display::DisplayObjectContainer* layer) {
    ++run_;
    callback_ = std::move(callback);
    // Kept as weak pointers, so a building removed during the run is skipped, not kept alive.
    list_.assign(list.begin(), list.end());
    position_ = 0;
    failed_ = 0;
    resetTotals();
    running_ = true;
    show(layer, modal);
    start();
}

void UIAutoCollectAlert::start() {
    // Skipped buildings run on here, without a call and without recursion.
    while (running_) {
        const std::size_t n = list_.size();
        if (position_ >= n) {
            running_ = false;
            // Taken out of the member first, so the alert no longer holds the callback while it
            // runs.
            auto callback = std::move(callback_);
            callback_ = nullptr;
            if (callback) callback();
            hide();
            std::string text = summary();
            if (failed_ > 0) text += "（" + std::to_string(failed_) + "个建筑收取失败）";
            App::log().info(this, text);
            UIWarnMsgPopup::show(text);
            return;
        }
        // Shown from 1: at position 2 of 5 the counter reads 3/5 and the bar stands at 0.6.
        if (myText) myText->setText(progressText(position_ + 1));
        if (collectProgressBar)
            collectProgressBar->setValue(static_cast<double>(position_ + 1) / static_cast<double>(n));
        if (progValTxt) progValTxt->setText(std::to_string(position_ + 1) + "/" + std::to_string(n));
        auto building = list_[position_].lock();
        // True means a call is out, and the loop resumes only when its end calls next.
        if (building && collect(*building)) return;
        ++position_;
    }
}

std::function<void()> UIAutoCollectAlert::done() {
    const std::uint64_t run = run_;
    return [this, run] { next(run, false); };
}

std::function<void()> UIAutoCollectAlert::fail() {
    const std::uint64_t run = run_;
    return [this, run] { next(run, true); };
}

void UIAutoCollectAlert::next(std::uint64_t run, bool failed) {
    if (run != run_ || !running_) return;
    if (failed) ++failed_;
    ++position_;
    start();
}

}  // namespace me::view::panel::alert::useAlert
