#pragma once
// The running program: stage, clock, timers, input and the frame loop. One thread; a frame runs
// the phases of FramePhase.h in order: input, timers, tweens, network, enter-frame, render.
// It also stands for the phone's application object: "activate", "deactivate", "exiting".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Backend.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"

namespace platform::runtime {

class ManualClock;

class Application : public events::EventDispatcher {
  public:
    // Without a clock the real one is used.
    Application(int width, int height, std::shared_ptr<Clock> clock = nullptr);
    ~Application() override;

    static Application* current();

    display::Stage& stage() { return *stage_; }
    const std::shared_ptr<display::Stage>& stagePtr() const { return stage_; }
    display::InputRouter& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    const Clock& clock() const { return *clock_; }
    // The manual clock when the application runs on one, else nullptr.
    ManualClock* manualClock() const;
    // Milliseconds since start (getTimer).
    std::int64_t now() const { return clock_->now(); }
    // Milliseconds since the epoch, for local date and time (the one device clock).
    static std::int64_t epochMs();

    void setBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }
    Backend* backend() const { return backend_.get(); }

    // One frame at the clock's current time. The backend's events are read in its input phase, so
    // run() reads them once a frame.
    void tick();
    // Tests: moves a manual clock by one frame interval (or `ms`) and ticks, `frames` times.
    void step(int frames = 1, std::int64_t ms = -1);
    std::int64_t frameInterval() const;
    std::uint64_t frameCount() const { return frames_; }

    // Runs frames in real time until quit() or exit(); returns the exit code. A quit asked for
    // before it returns at once.
    int run();
    // Ends run(), or a run driven frame by frame (a script), which looks at quitRequested().
    // The first quit keeps its code and its cause (a few words for the log).
    void quit(int code = 0, std::string_view cause = "Application::quit");
    // Sends a cancelable "exiting"; quits unless a listener prevented it.
    bool exit(int code = 0, std::string_view cause = "Application::exit");
    bool running() const { return running_; }
    bool quitRequested() const { return quitRequested_; }
    // Forgets an earlier quit, for the next run of the same application (a test's next case).
    void clearQuit() {
        quitRequested_ = false;
        exitCode_ = 0;
        quitCause_.clear();
    }
    int exitCode() const { return exitCode_; }
    const std::string& quitCause() const { return quitCause_; }
    void activate();
    void deactivate();
    bool active() const { return active_; }

  private:
    std::shared_ptr<Clock> clock_;
    Scheduler scheduler_;
    std::shared_ptr<display::Stage> stage_;
    display::InputRouter input_;
    std::unique_ptr<Backend> backend_;
    std::uint64_t frames_ = 0;
    bool running_ = false;
    bool active_ = true;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::string quitCause_;
};

}  // namespace platform::runtime
