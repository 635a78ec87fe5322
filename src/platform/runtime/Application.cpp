/*
 * Paces and runs the frames: run() calls tick() when the clock reaches the next due time, step()
 * calls it after moving a manual clock, and tick() holds the whole frame. The constructor makes
 * this object and its scheduler the current ones, and the destructor withdraws them. quit() only
 * sets flags and the exit code, so the frame under way finishes before run() returns.
 */
#include "platform/runtime/Application.h"

#include <chrono>
#include <cmath>

#include "platform/display/DisplayLog.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameHooks.h"
#include "platform/runtime/FrameWait.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/SystemClock.h"

namespace platform::runtime {

namespace {
Application*& currentApp() {
    static Application* a = nullptr;
    return a;
}
}  // namespace

Application::Application(int width, int height, std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      scheduler_(*clock_),
      stage_(std::make_shared<display::Stage>(width, height)),
      input_(*stage_) {
    currentApp() = this;
    Scheduler::setCurrent(&scheduler_);
    // The handler captures nothing of this object, so it stays valid after the application is
    // gone.
    events::EventDispatcher::setErrorHandler([](const std::string& type, const std::string& what) {
        display::DisplayLog::error("listener of \"" + type + "\" failed: " + what);
    });
}

Application::~Application() {
    // An application built later may have taken the place already; then its entry stays.
    if (currentApp() == this) currentApp() = nullptr;
    if (Scheduler::current() == &scheduler_) Scheduler::setCurrent(nullptr);
}

Application* Application::current() {
    return currentApp();
}

ManualClock* Application::manualClock() const {
    return dynamic_cast<ManualClock*>(clock_.get());
}

std::int64_t Application::epochMs() {
    return static_cast<std::int64_t>(std::floor(DeviceClock::nowMilliseconds()));
}

std::int64_t Application::frameInterval() const {
    // Rounded to whole milliseconds: 60 frames a second give 17, 30 give 33. The floor of 1 keeps
    // the due time in run() moving at very high rates.
    return std::max<std::int64_t>(1, std::llround(1000.0 / stage_->frameRate()));
}

void Application::tick() {
    ++frames_;
    // The one place that says what a frame does; the phases are listed in FramePhase.h.
    if (backend_) backend_->pollEvents(*this);
    FrameHooks::run(FramePhase::Input);

    scheduler_.run();
    FrameHooks::run(FramePhase::Timers);

    FrameHooks::run(FramePhase::Tweens);

    FrameHooks::run(FramePhase::Network);

    FrameHooks::run(FramePhase::EnterFrame);
    events::Event enter(events::Event::ENTER_FRAME);
    display::DisplayObject::broadcast(enter);
    events::Event exitFrame(events::Event::EXIT_FRAME);
    display::DisplayObject::broadcast(exitFrame);

    FrameHooks::run(FramePhase::Render);
    if (stage_->takeInvalidation()) {
        events::Event render(events::Event::RENDER);
        display::DisplayObject::broadcast(render, true);
    }
    // Drawing comes last, so what the "render" listeners change is still seen in this frame.
    if (backend_) backend_->present(*stage_);
}

void Application::step(int frames, std::int64_t ms) {
    for (int i = 0; i < frames; ++i) {
        // A negative `ms` means one frame interval, while 0 ticks without moving time. On any
        // other clock this only ticks.
        if (auto* mc = manualClock()) mc->advance(ms >= 0 ? ms : frameInterval());
        tick();
    }
}

int Application::run() {
    running_ = !quitRequested_;
    std::int64_t next = now();
    while (running_) {
        std::int64_t t = now();
        if (t >= next) {
            tick();
            // Counted from the due time, not from t, so small delays do not add up: due at 100,
            // run at 105, interval 33, next is 133. Run at 500 instead, next becomes 500 and one
            // frame follows at once, not twelve.
            next += frameInterval();
            if (next < t) next = t;  // after a stall, do not race to catch up
        } else {
            // Transfers under way go on reading while the loop waits for the next frame; a frame
            // asked for in between (a timer due) comes at once.
            if (FrameWait::until(FrameWait::Clock::now() +
                                 std::chrono::milliseconds(std::min<std::int64_t>(next - t, 5))))
                tick();
        }
    }
    return exitCode_;
}

void Application::quit(int code, std::string_view cause) {
    // Cleared even on a repeated quit, which still stops the loop but leaves the first code and
    // cause.
    running_ = false;
    if (quitRequested_) return;
    quitRequested_ = true;
    exitCode_ = code;
    quitCause_ = cause;
}

bool Application::exit(int code, std::string_view cause) {
    events::Event e(events::Event::EXITING, false, true);
    if (!dispatchEvent(e)) return false;
    quit(code, cause);
    return true;
}

void Application::activate() {
    if (active_) return;
    active_ = true;
    // The application's own listeners are told first, then the display objects through an event of
    // their own.
    events::Event e(events::Event::ACTIVATE);
    dispatchEvent(e);
    events::Event b(events::Event::ACTIVATE);
    display::DisplayObject::broadcast(b);
}

void Application::deactivate() {
    if (!active_) return;
    active_ = false;
    events::Event e(events::Event::DEACTIVATE);
    dispatchEvent(e);
    events::Event b(events::Event::DEACTIVATE);
    display::DisplayObject::broadcast(b);
}

}  // namespace platform::runtime
