/*
 * Holds a start-up screen for a minimum time and then hands over to a continuation. show clears
 * the start time, the appearance event sets it, and tryToClose compares it with the clock, then
 * closes at once or sets a timer for the rest. Both ways end in close, which does nothing once the
 * screen is hidden.
 */
#include "me/view/panel/start/UICompanyLogoAlert.h"

#include <chrono>

#include "App.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameWait.h"

namespace me::view::panel::start {

using osvan::core::events::TweenComponentEvent;

std::shared_ptr<UICompanyLogoAlert> UICompanyLogoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UICompanyLogoAlert>();
    return instance;
}

std::shared_ptr<UICompanyLogoAlert> UICompanyLogoAlert::show(
    std::function<void()> callback, bool ismodal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    // The alert is shared, so the start time of an earlier show would otherwise count towards this
    // one.
    p->startTime_.reset();
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), ismodal,
                      0.5);
    return p;
}

// Both ends of the measured time are read here, so they are compared on the application's clock
// whenever there is one.
std::int64_t UICompanyLogoAlert::now() {
    auto* app = platform::runtime::Application::current();
    return app ? app->now() : platform::runtime::Application::epochMs();
}

void UICompanyLogoAlert::registListeners() {
    addEventListener(TweenComponentEvent::AppearComplete, this, &UICompanyLogoAlert::onAppear);
}

void UICompanyLogoAlert::distroyListeners() {
    removeEventListener(TweenComponentEvent::AppearComplete, this, &UICompanyLogoAlert::onAppear);
}

void UICompanyLogoAlert::onAppear(platform::events::Event&) {
    startTime_ = now();
}

void UICompanyLogoAlert::tryToClose() {
    // Counts as 0 until the appearance has completed. With a start at 5000 and a call at 6200,
    // elapsed is 1200 and left is 800.
    const std::uint32_t elapsed = startTime_ ? static_cast<std::uint32_t>(now() - *startTime_) : 0;
    if (elapsed >= kMinShowMs) {
        close();
        return;
    }
    const std::uint32_t left = kMinShowMs - elapsed;
    App::timer().doOnce(static_cast<double>(left), this, &UICompanyLogoAlert::close);
    // The logo closes when its time is up, not at the first frame after it (up to a frame later).
    // A millisecond more, so that the timer's clock has surely reached it.
    platform::runtime::FrameWait::wakeAt(platform::runtime::FrameWait::Clock::now() +
                                         std::chrono::milliseconds(left + 1));
}

void UICompanyLogoAlert::close() {
    // A timer can still fire after another call has closed the screen; the continuation must not
    // run again then.
    if (!isShown()) return;
    // The local copy keeps the function alive while it runs, even if it replaces callback_.
    if (auto cb = callback_) cb();
    hide();
}

}  // namespace me::view::panel::start
