/*
 * Steps an Application through frames on a manual clock and checks what each frame runs and in
 * which order. Listeners, scheduler jobs and FrameHooks push strings into a log, and comparing the
 * whole log catches a missing, extra or misplaced call. FrameHooks, FrameWait and the DisplayLog
 * sink are reached through static calls and don't belong to the fixture's Application, so a test
 * has to take out what it put there before the locals its lambdas refer to die. The tests at the
 * end need no Application and check Random, Capabilities and Clipboard directly.
 */
#include "platform/runtime/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayLog.h"
#include "platform/display/Sprite.h"
#include "platform/events/TimerEvent.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/Clipboard.h"
#include "platform/runtime/FrameHooks.h"
#include "platform/runtime/FrameWait.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timer.h"

using namespace platform::runtime;
using platform::display::Sprite;
using platform::events::Event;
using platform::events::TimerEvent;

namespace {

struct App : ::testing::Test {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Has to stay below clock: members are initialised in declaration order, and this initialiser
    // reads clock.
    Application app{800, 480, clock};
};

}  // namespace

TEST_F(App, FramePhasesInOrderAndRenderOnlyWhenAsked) {
    std::vector<std::string> log;
    auto onStage = std::make_shared<Sprite>(), offStage = std::make_shared<Sprite>();
    app.stage().addChild(onStage);
    app.scheduler().setTimeout([&] { log.push_back("timer"); }, 10);
    for (auto* s : {onStage.get(), offStage.get()}) {
        // Captured by value in the listeners below, because tag dies at the end of each pass while
        // the listeners live on.
        std::string tag = s == onStage.get() ? "on" : "off";
        for (const char* t : {Event::ENTER_FRAME, Event::EXIT_FRAME, Event::RENDER})
            s->addEventListener(t, [&log, tag](Event& e) { log.push_back(tag + " " + e.type()); });
    }
    // Asks for a single render. The next step uses the request up, so the step after it logs no
    // "on render".
    app.stage().invalidate();
    app.step(1, 16);
    // Off-stage nodes get enter frame too; render only reaches nodes on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "on enterFrame", "off enterFrame", "on exitFrame",
                                             "off exitFrame", "on render"}));
    log.clear();
    app.step(1, 16);
    EXPECT_EQ(log,
              (std::vector<std::string>{"on enterFrame", "off enterFrame", "on exitFrame", "off exitFrame"}));
    log.clear();
    offStage.reset();  // destroyed nodes leave the broadcast list
    app.step();
    // What remains is the enter and exit frame of the on-stage node; the off-stage node would have
    // made it four.
    EXPECT_EQ(log.size(), 2u);
}

namespace {

// Reads its input at the start of a frame and draws at the end, noting both.
struct RecordingBackend : Backend {
    // Not owned. The test's vector dies before the fixture's app, which holds the backend, so no
    // frame may run once the test body has ended.
    std::vector<std::string>* log;
    explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
    void pollEvents(Application&) override { log->push_back("input"); }
    void present(const platform::display::Stage&) override { log->push_back("draw"); }
    bool headless() const override { return true; }
};

// Hooks added for one test and removed after it, whatever happens.
struct Hooks {
    std::vector<FrameHooks::Id> ids;
    void add(FramePhase phase, FrameHooks::Hook hook) {
        ids.push_back(FrameHooks::add(phase, std::move(hook)));
    }
    // Also runs when a failed ASSERT returns early or an exception unwinds the test, so no hook is
    // left behind with references to dead locals.
    ~Hooks() {
        for (auto id : ids)
            FrameHooks::remove(id);
    }
};

}  // namespace

TEST_F(App, AFrameRunsItsPhasesInOrderWhateverOrderTheServicesJoinedIn) {
    std::vector<std::string> log;
    app.setBackend(std::make_unique<RecordingBackend>(&log));
    auto node = std::make_shared<Sprite>();
    app.stage().addChild(node);
    for (const char* t : {Event::ENTER_FRAME, Event::EXIT_FRAME, Event::RENDER})
        node->addEventListener(t, [&log](Event& e) { log.push_back(e.type()); });
    app.scheduler().setTimeout([&] { log.push_back("scheduler"); }, 1);
    // Declared after log and therefore destroyed before it, which removes the hooks while the
    // vector they write to still exists.
    Hooks hooks;
    // Joined last phase first: the frame's order must not depend on who came first.
    hooks.add(FramePhase::Render, [&] { log.push_back("render hook"); });
    hooks.add(FramePhase::EnterFrame, [&] { log.push_back("enter-frame hook"); });
    hooks.add(FramePhase::Network, [&] { log.push_back("network"); });
    hooks.add(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    hooks.add(FramePhase::Timers, [&] { log.push_back("timers"); });
    hooks.add(FramePhase::Input, [&] { log.push_back("input hook"); });
    app.stage().invalidate();
    app.step(1, 16);
    // A hook's place relative to the built-in work depends on its phase: the input hook follows
    // the backend's polling, while the enter-frame and render hooks come before the events of
    // those names. Scheduler jobs run between the input and the timers hooks.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "input hook", "scheduler", "timers", "tweens",
                                             "network", "enter-frame hook", "enterFrame", "exitFrame",
                                             "render hook", "render", "draw"}));
}

TEST_F(App, AThrowingHookOrJobDoesNotSkipTheRestOfTheFrame) {
    std::vector<std::string> errors;
    platform::display::DisplayLog::setSink(
        [&](platform::display::DisplayLog::Level, const std::string& m) { errors.push_back(m); });
    std::vector<std::string> log;
    Hooks hooks;
    hooks.add(FramePhase::Timers, [] { throw std::runtime_error("timers broke"); });
    hooks.add(FramePhase::Timers, [&] { log.push_back("second timers hook"); });
    // An int is no std::exception, so a handler that caught only that type would let this one out
    // of step.
    hooks.add(FramePhase::Tweens, [] { throw 7; });
    hooks.add(FramePhase::Network, [&] { log.push_back("network"); });
    app.scheduler().setTimeout([] { throw std::runtime_error("job broke"); }, 1);
    app.scheduler().setTimeout([&] { log.push_back("second job"); }, 1);
    auto node = std::make_shared<Sprite>();
    node->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    EXPECT_NO_THROW(app.step(1, 16));
    // The sink writes to the local errors vector, so it has to be taken out before the test
    // returns.
    platform::display::DisplayLog::setSink(nullptr);
    // The jobs were added after the hooks, yet "second job" comes first because the scheduler runs
    // before the Timers phase. The three errors are the two throwing hooks and the throwing job.
    EXPECT_EQ(log, (std::vector<std::string>{"second job", "second timers hook", "network", "enterFrame"}));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(App, HooksAddedOrRemovedDuringAPhase) {
    std::vector<std::string> log;
    Hooks hooks;
    // Declared ahead of the first hook so that the hook can capture it by reference; the real id
    // is only filled in further down, before any frame runs.
    FrameHooks::Id second = 0;
    hooks.add(FramePhase::Timers, [&] {
        log.push_back("first");
        FrameHooks::remove(second);  // not called again, even later in this phase
        hooks.add(FramePhase::Timers, [&] { log.push_back("added"); });
    });
    second = FrameHooks::add(FramePhase::Timers, [&] { log.push_back("second"); });
    app.step(1, 16);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    app.step(1, 16);
    // The second frame adds another "added" hook, but just the one from the first frame is logged:
    // a hook added during a phase waits for the next frame. Removing the same id a second time is
    // harmless.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(App, TimersOneShotRepeatingAndClearedDuringRun) {
    int once = 0, every = 0;
    auto id = app.scheduler().setInterval([&] { ++every; }, 100);
    app.scheduler().setTimeout([&] { ++once; }, 250);
    for (int i = 0; i < 5; ++i)
        app.step(1, 60);  // t = 300
    EXPECT_EQ(once, 1);
    // An interval counts from when it was due, not from when it ran. Due at 100, 200 and 300, it
    // fires at 120, 240 and 300. Counted from the run, it would be due at 100, 220 and 340 and
    // reach only two.
    EXPECT_EQ(every, 3);
    // A long stall fires a late interval once, not in a burst.
    app.step(1, 1000);
    EXPECT_EQ(every, 4);
    app.scheduler().clear(id);
    app.step(1, 1000);
    EXPECT_EQ(every, 4);

    Scheduler::Id second = 0;
    int secondRuns = 0;
    // Both jobs fall due in the same step, so clearing has to work on a job that is already due
    // but hasn't run yet. The lambda reads second when it runs, after the assignment below.
    app.scheduler().setTimeout([&] { app.scheduler().clear(second); }, 10);
    second = app.scheduler().setTimeout([&] { ++secondRuns; }, 10);
    app.step(1, 20);
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(App, TimerCountsAndCompletes) {
    auto t = std::make_shared<Timer>(100, 3);
    std::vector<std::string> log;
    t->addEventListener(TimerEvent::TIMER,
                        [&](Event&) { log.push_back("t" + std::to_string(t->currentCount())); });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log.push_back("done"); });
    t->start();
    for (int i = 0; i < 10; ++i)
        app.step(1, 50);
    // Ten steps of 50 cover 500, but the ticks end at 300 with the third; completion follows that
    // tick, and the rest of the time adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2", "t3", "done"}));
    EXPECT_FALSE(t->running());
    t->reset();
    t->start();
    app.step(1, 100);
    // The count is 1 and not 4, so reset put it back to zero before the new start.
    EXPECT_EQ(t->currentCount(), 1);
    // Two of the three ticks are still to come here, so the running timer has to take its own
    // entry out of the scheduler when it is destroyed.
    t.reset();  // a destroyed timer leaves nothing behind in the scheduler
    EXPECT_EQ(app.scheduler().size(), 0u);
}

// Uses no fixture, because the Application has to be destroyed at the end of the inner block while
// the timer lives on.
TEST(AppLifetime, TimerOutlivingTheApplicationAndThrowingCallbacks) {
    std::shared_ptr<Timer> late;
    {
        auto clock = std::make_shared<ManualClock>();
        Application app(800, 480, clock);
        late = std::make_shared<Timer>(100);
        late->start();
        int after = 0;
        app.scheduler().setTimeout([] { throw std::runtime_error("bad callback"); }, 10);
        app.scheduler().setTimeout([&] { ++after; }, 10);
        EXPECT_NO_THROW(app.step(1, 20));
        EXPECT_EQ(after, 1);
    }
    EXPECT_NO_THROW(late->stop());
    EXPECT_NO_THROW(late->start());
    // With no Application left, start neither throws nor sets the timer running.
    EXPECT_FALSE(late->running());
}

TEST_F(App, ExitCanBePreventedAndLifecycleIsBroadcast) {
    auto node = std::make_shared<Sprite>();
    int deactivations = 0;
    node->addEventListener(Event::DEACTIVATE, [&](Event&) { ++deactivations; });
    app.deactivate();
    app.deactivate();
    // Deactivating twice in a row is announced once, and the event reaches a node that was never
    // added to the stage.
    EXPECT_EQ(deactivations, 1);
    // A prevented EXITING event makes exit return false and leaves no quit request behind. The
    // listener has to go before the second attempt, or that one would be refused as well.
    auto id = app.addEventListener(Event::EXITING, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(app.exit());
    app.removeEventListener(Event::EXITING, id);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(app.exit(3, "the window was closed"));
    EXPECT_FALSE(app.running());
    // The first quit keeps its code and cause, and a run asked for after it ends at once.
    app.quit(5, "later");
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.exitCode(), 3);
    EXPECT_EQ(app.quitCause(), "the window was closed");
    EXPECT_EQ(app.run(), 3);
}

TEST_F(App, AFrameAskedForBetweenFramesRunsThen) {
    // The manual clock stands still: without the request no second frame would ever be due.
    int frames = 0;
    const auto hook = FrameHooks::add(FramePhase::EnterFrame, [&] {
        if (++frames == 1)
            FrameWait::wakeAt(FrameWait::Clock::now() + std::chrono::milliseconds(10));
        else
            app.quit(0, "second frame");
    });
    // A guard, so that a broken request fails the test instead of hanging it.
    const auto started = FrameWait::Clock::now();
    const auto guard = FrameWait::add([&](FrameWait::Clock::time_point) {
        if (FrameWait::Clock::now() - started > std::chrono::seconds(5)) app.quit(9, "no second frame");
        // False means nothing is in flight, so the guard leaves the wait as it is and merely gets
        // a chance to look at the time. If it has to quit, the code 9 fails the check on run.
        return false;
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(frames, 2);
    FrameHooks::remove(hook);
    FrameWait::remove(guard);
}

TEST(RandomTest, SeededSequenceRepeatsAndStaysInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        double v = a.next();
        // Exact comparison of doubles is right here: equal seeds must give identical values, not
        // close ones.
        EXPECT_EQ(v, b.next());
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    EXPECT_EQ(a.nextInt(0), 0);
}

TEST(CapabilitiesTest, DensityReadsBackFromTheCapabilityString) {
    Capabilities::setScreen(1920, 1080, 320);
    std::string s = Capabilities::serverString();
    auto at = s.find("&DP=");
    // Stops the test when the key is missing, since npos + 4 would wrap round to 3 and the next
    // line would parse an unrelated part of the string.
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(std::stod(s.substr(at + 4)), 320);
    EXPECT_EQ(Capabilities::screenResolutionX(), 1920);
    Capabilities::setScreen(0, -1, std::nan(""));  // nonsense keeps what was known
    EXPECT_EQ(Capabilities::screenDPI(), 320);
}

TEST(ClipboardTest, HeadlessClipboardKeepsText) {
    // The text mixes multi-byte and ASCII characters, so a conversion that loses either kind shows
    // up.
    Clipboard::setText("复制 copy");
    EXPECT_EQ(Clipboard::getText(), "复制 copy");
    Clipboard::clear();
    EXPECT_EQ(Clipboard::getText(), "");
}
