#include "osvan/core/managers/TimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "osvan/core/managers/TimerSchedule.h"

using osvan::core::managers::TimerManager;

namespace {

class TimerFixture : public ::testing::Test {
  protected:
    std::int64_t now = 1000;
    TimerManager timer{[this] { return now; }};
    std::vector<std::string> runs;

    void at(std::int64_t t) {
        now = t;
        timer.tick();
    }
};

struct Owner {
    std::vector<std::string>* runs;
    int n = 0;
    void f() { runs->push_back("f" + std::to_string(++n)); }
    void g() { runs->push_back("g"); }
};

}  // namespace

TEST_F(TimerFixture, ReArmingTheSameMethodReplacesTheJob) {
    Owner o{&runs};
    timer.doLoop(1000, &o, &Owner::f);
    at(1500);
    timer.doLoop(1000, &o, &Owner::f);  // restarted from the current frame time, 1500
    EXPECT_EQ(timer.count(), 1);
    at(2000);
    EXPECT_TRUE(runs.empty());
    at(2500);
    EXPECT_EQ(runs, std::vector<std::string>{"f1"});
    // Another owner's same method is another job.
    Owner p{&runs};
    timer.doLoop(1000, &p, &Owner::f);
    EXPECT_EQ(timer.count(), 2);
}

TEST_F(TimerFixture, ALoopThatFellBehindCatchesUpAndKeepsItsSchedule) {
    Owner o{&runs};
    timer.doLoop(1000, &o, &Owner::f);  // due 2000
    at(2000);
    at(2000 + 3500);
    EXPECT_EQ(runs.size(), 4u);  // once at 2000, three times at 5500
    at(5999);
    EXPECT_EQ(runs.size(), 4u);
    at(6000);
    EXPECT_EQ(runs.size(), 5u);
}

TEST_F(TimerFixture, ALoopThatClearsItselfWhileCatchingUpRunsOnce) {
    int calls = 0;
    const auto key = TimerManager::Key::tagged(this, 1);
    timer.doLoop(1000, key, [&] {
        ++calls;
        timer.clearTimer(key);
    });
    at(4500);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer.count(), 0);
}

// The running callback is held apart from its job: replacing the job from inside it must not
// destroy the closure under it (ASan sees the captured state), and the replacement is kept.
TEST_F(TimerFixture, ALoopReplacedFromInsideItselfFinishesAndTheReplacementRuns) {
    const auto key = TimerManager::Key::tagged(this, 2);
    auto label = std::make_shared<std::string>("old");
    timer.doLoop(1000, key, [this, key, label] {
        timer.doLoop(1000, key, [this] { runs.push_back("new"); });
        runs.push_back(*label);  // the captured state, read after the job was replaced
    });
    label.reset();
    at(4500);  // three periods behind: the replaced loop stops catching up after its first run
    EXPECT_EQ(runs, std::vector<std::string>{"old"});
    at(5500);
    at(6500);
    EXPECT_EQ(runs, (std::vector<std::string>{"old", "new", "new"}));
    EXPECT_EQ(timer.count(), 1);
}

TEST_F(TimerFixture, DelaysBelowOneRunAtOnceAndRemoveTheOldJob) {
    Owner o{&runs};
    timer.doLoop(1000, &o, &Owner::f);
    EXPECT_EQ(timer.doOnce(0, &o, &Owner::f), TimerManager::ranAtOnce());
    EXPECT_EQ(timer.count(), 0);
    timer.doLoop(0.5, &o, &Owner::f);  // cut to 0
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(timer.count(), 0);
}

TEST_F(TimerFixture, JobsRegisteredBetweenTicksCountFromTheLastTick) {
    Owner o{&runs};
    now = 1010;  // the service still reads 1000
    timer.doOnce(100, &o, &Owner::f);
    at(1099);
    EXPECT_TRUE(runs.empty());
    at(1100);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(timer.count(), 0);
}

TEST_F(TimerFixture, FrameJobsCountTicks) {
    Owner o{&runs};
    Owner p{&runs};
    timer.doFrameLoop(1, &o, &Owner::f);
    timer.doFrameOnce(2, &p, &Owner::g);
    at(1000);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "g"), 0);
    at(1000);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "g"), 1);
    at(1000);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "g"), 1);
    EXPECT_EQ(o.n, 3);
}

TEST_F(TimerFixture, UncoveredJobsGetIntegerKeys) {
    Owner o{&runs};
    auto k0 = timer.doLoop(500, &o, &Owner::f, false);
    auto k1 = timer.doLoop(500, &o, &Owner::f, false);
    EXPECT_EQ(k0, TimerManager::integerKey(0));
    EXPECT_EQ(k1, TimerManager::integerKey(1));
    timer.clearTimer(&o, &Owner::f);
    EXPECT_EQ(timer.count(), 2);
    timer.clearTimer(k0);
    timer.clearTimer(k0);  // already gone: nothing changes
    EXPECT_EQ(timer.count(), 1);
    at(1500);
    EXPECT_EQ(o.n, 1);
}

TEST_F(TimerFixture, AJobRemovedByAnotherInTheSameTickDoesNotRun) {
    const auto a = TimerManager::Key::tagged(this, 1);
    const auto b = TimerManager::Key::tagged(this, 2);
    int runsA = 0, runsB = 0;
    // Whichever runs first removes the other, so exactly one runs.
    timer.doOnce(10, a, [&] {
        ++runsA;
        timer.clearTimer(b);
    });
    timer.doOnce(10, b, [&] {
        ++runsB;
        timer.clearTimer(a);
    });
    at(1010);
    EXPECT_EQ(runsA + runsB, 1);
}

TEST_F(TimerFixture, AOneShotMayRegisterItselfAgain) {
    const auto k = TimerManager::Key::tagged(this, 1);
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        timer.doOnce(100, k, again);
    };
    timer.doOnce(100, k, again);
    at(1100);
    EXPECT_EQ(calls, 1);  // the new job is not due in the tick that made it
    EXPECT_EQ(timer.count(), 1);
    at(1200);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerFixture, JobsDueInOneTickRunByDueTimeThenRegistrationOrder) {
    // Many keys, so that the hash map's order cannot pass for registration order by chance.
    std::vector<int> order;
    constexpr int kJobs = 64;
    for (int i = 0; i < kJobs; ++i)
        timer.doOnce(100, TimerManager::Key::tagged(this, static_cast<std::size_t>(kJobs - i)),
                     [&order, i] { order.push_back(i); });
    // Registered after them but due earlier: runs before them in the same tick.
    timer.doOnce(50, TimerManager::Key::tagged(this, 1000), [&order] { order.push_back(-1); });
    // A frame job is due at the tick's time: after every time job due before it.
    timer.doFrameOnce(1, TimerManager::Key::tagged(this, 1001), [&order] { order.push_back(-2); });
    at(1200);
    std::vector<int> expected{-1};
    for (int i = 0; i < kJobs; ++i)
        expected.push_back(i);
    expected.push_back(-2);
    EXPECT_EQ(order, expected);
}

TEST_F(TimerFixture, AThrowingJobIsReportedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    timer.onJobError = [&](const std::string& what) { errors.push_back(what); };
    int before = 0, after = 0, loops = 0;
    timer.doOnce(10, TimerManager::Key::tagged(this, 1), [&] { ++before; });
    timer.doOnce(10, TimerManager::Key::tagged(this, 2),
                 [] { throw std::runtime_error("broken countdown"); });
    timer.doOnce(10, TimerManager::Key::tagged(this, 3), [&] { ++after; });
    // A loop that throws while catching up still runs once for every period and stays on schedule.
    timer.doLoop(5, TimerManager::Key::tagged(this, 4), [&] {
        ++loops;
        throw 1;
    });
    EXPECT_NO_THROW(at(1010));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(loops, 2);
    // The loop was due first (1005), so its two failures come before the countdown's.
    EXPECT_EQ(errors, (std::vector<std::string>{"timer job failed", "timer job failed",
                                                "timer job failed: broken countdown"}));
    EXPECT_EQ(timer.count(), 1);
}

TEST_F(TimerFixture, ClearingAnOwnerDropsAllItsJobsAndOnlyThose) {
    Owner o{&runs}, p{&runs};
    timer.doLoop(100, &o, &Owner::f);
    timer.doOnce(100, &o, &Owner::g);
    timer.doFrameLoop(1, &o, &Owner::g, false);  // an integer key still belongs to o
    timer.doLoop(100, &p, &Owner::f);
    timer.clearOwner(&o);
    EXPECT_EQ(timer.count(), 1);
    EXPECT_TRUE(timer.has(TimerManager::Key::of(&p, &Owner::f)));
    at(1100);
    EXPECT_EQ(o.n, 0);
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(runs, std::vector<std::string>{"f1"});
}

// The owner's jobs are indexed: a replaced job, one that ran and went, and jobs made after an
// earlier clearing are each cleared once, and the other owner's stay.
TEST_F(TimerFixture, ClearingAnOwnerAfterReplacementsAndRunsLeavesNothingOfIt) {
    Owner o{&runs}, p{&runs};
    timer.doOnce(100, &o, &Owner::g);
    at(1100);  // ran and went
    timer.doLoop(100, &o, &Owner::f);
    timer.doLoop(200, &o, &Owner::f);  // replaces
    timer.doLoop(100, &p, &Owner::f);
    timer.clearOwner(&o);
    EXPECT_EQ(timer.count(), 1);
    timer.doOnce(100, &o, &Owner::g);
    timer.clearTimer(&o, &Owner::g);
    timer.doLoop(100, &o, &Owner::f);
    timer.clearOwner(&o);
    EXPECT_EQ(timer.count(), 1);
    at(1200);
    EXPECT_EQ(runs, (std::vector<std::string>{"g", "f1"}));
}

// Once no owner holds a job (all cleared, or the last one ran and went), an owner arming again is
// still found by its clearing, and one that never armed clears nothing of the others'.
TEST_F(TimerFixture, AnOwnerArmingAgainAfterEveryJobWentIsClearedAgain) {
    for (const bool ranOut : {false, true}) {
        SCOPED_TRACE(ranOut ? "the last job ran" : "every owner cleared");
        runs.clear();
        Owner o{&runs}, p{&runs}, idle{&runs};
        if (ranOut) {
            timer.doOnce(100, &o, &Owner::g);
            at(now + 100);
        } else {
            timer.doLoop(100, &o, &Owner::f);
            timer.doLoop(100, &p, &Owner::f);
            timer.clearOwner(&o);
            timer.clearOwner(&p);
        }
        ASSERT_EQ(timer.count(), 0);
        timer.doLoop(100, &o, &Owner::f);
        timer.doLoop(100, &p, &Owner::f);
        timer.clearOwner(&idle);
        EXPECT_EQ(timer.count(), 2);
        timer.clearOwner(&o);
        EXPECT_EQ(timer.count(), 1);
        at(now + 100);
        EXPECT_EQ(o.n, 0);
        EXPECT_EQ(p.n, 1);
        timer.clearOwner(&p);
    }
}

// Frame jobs and time jobs due in one tick, armed in either order, into fresh slots or into slots
// freed by many cleared jobs (in the reverse order of their freeing, the list made again): they run
// by due time (a frame job's is the tick's), then by the order they were armed.
TEST_F(TimerFixture, FrameAndTimeJobsDueInOneTickRunByDueTimeThenArmingOrder) {
    struct Arm {
        char kind;  // 't' a time job due in `delay` ms, 'f' a frame job due at the next tick
        int delay;
    };
    struct Case {
        const char* name;
        bool reuseSlots;
        std::vector<Arm> arms;
        std::vector<int> expected;  // indices into arms, in the order they run at 1200
    };
    const Case cases[] = {
        {"a frame job armed first runs after the time jobs due before the tick",
         false,
         {{'f', 1}, {'t', 100}, {'t', 100}, {'t', 150}},
         {1, 2, 3, 0}},
        {"a time job due at the tick itself and armed after a frame job runs after it",
         false,
         {{'t', 100}, {'f', 1}, {'t', 200}, {'f', 1}},
         {0, 1, 2, 3}},
        {"time jobs due earlier armed later run first",
         false,
         {{'t', 200}, {'t', 150}, {'f', 1}, {'t', 100}},
         {3, 1, 0, 2}},
        {"jobs in reused slots run in the order they were armed",
         true,
         {{'t', 100}, {'t', 100}, {'f', 1}, {'t', 100}, {'t', 200}, {'t', 100}},
         {0, 1, 3, 5, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = 1000;
        TimerManager t{[this] { return now; }};
        if (c.reuseSlots) {
            for (std::size_t k = 0; k < 300; ++k)
                t.doOnce(5000, TimerManager::Key::tagged(this, 10000 + k), [] {});
            for (std::size_t k = 0; k < 300; ++k)
                t.clearTimer(TimerManager::Key::tagged(this, 10000 + k));
        }
        std::vector<int> order;
        for (std::size_t i = 0; i < c.arms.size(); ++i) {
            const auto key = TimerManager::Key::tagged(this, i);
            const auto run = [&order, i] { order.push_back(static_cast<int>(i)); };
            if (c.arms[i].kind == 'f')
                t.doFrameOnce(c.arms[i].delay, key, run);
            else
                t.doOnce(c.arms[i].delay, key, run);
        }
        now = 1200;
        t.tick();
        EXPECT_EQ(order, c.expected);
    }
}

// Jobs re-armed many times and cleared leave earlier due times queued behind them (enough to
// make the timer rebuild its queues): each runs once, as last armed, at the first tick that
// reaches it, in order of due time, and a loop beside them keeps its schedule.
TEST_F(TimerFixture, JobsReArmedAndClearedOftenRunOnceAsLastArmed) {
    struct Run {
        std::int64_t due, at;
        int label;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> got;
    constexpr int kKeys = 50, kRounds = 10, kLoop = -1;
    for (int r = 0; r < kRounds; ++r)
        for (int i = 0; i < kKeys; ++i) {
            const std::int64_t due = now + 100 + 10 * i + r;
            timer.doOnce(static_cast<double>(due - now), TimerManager::Key::tagged(this, std::size_t(i)),
                         [this, &got, due, i, r] {
                             got.push_back({due, now, i * 100 + r});
                         });
        }
    for (int i = 0; i < kKeys; i += 5)
        timer.clearTimer(TimerManager::Key::tagged(this, std::size_t(i)));
    std::int64_t loopDue = now + 30;
    timer.doLoop(30, TimerManager::Key::tagged(this, 999), [this, &got, &loopDue] {
        got.push_back({loopDue, now, kLoop});
        loopDue += 30;
    });
    std::vector<std::int64_t> ticks;
    for (std::int64_t t = 1000; t <= 1700; t += 7)
        ticks.push_back(t);
    for (std::int64_t t : ticks)
        at(t);

    const auto firstTick = [&](std::int64_t due) {
        return *std::lower_bound(ticks.begin(), ticks.end(), due);
    };
    std::vector<Run> expected;
    for (int i = 0; i < kKeys; ++i)
        if (i % 5 != 0) {
            const std::int64_t due = 1000 + 100 + 10 * i + (kRounds - 1);
            expected.push_back({due, firstTick(due), i * 100 + kRounds - 1});
        }
    for (std::int64_t due = 1030; due <= 1700; due += 30)
        expected.push_back({due, firstTick(due), kLoop});
    std::sort(expected.begin(), expected.end(), [](const Run& a, const Run& b) { return a.due < b.due; });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(timer.count(), 1);
}

// A tick finds what is due from a list of due times kept beside the jobs: jobs made and cleared
// from inside jobs, a tick run from inside a job, and jobs made while every job was walked (the
// list then missing them) all run as they would have by walking every job.
TEST_F(TimerFixture, JobsMadeClearedAndTickedFromInsideJobsRunAsScheduled) {
    const auto key = [this](int n) { return TimerManager::Key::tagged(this, std::size_t(n)); };
    std::vector<std::string> got;
    const auto note = [&](const char* what) { got.push_back(what + ("@" + std::to_string(now))); };
    // A loop that makes a one-shot due at once: it waits for the next tick.
    timer.doLoop(100, key(1), [&] {
        note("loop");
        timer.doOnce(1, key(2), [&] { note("made"); });
    });
    // A one-shot that clears a loop due in the same tick, not yet run, and makes a frame job.
    timer.doOnce(100, key(3), [&] {
        note("clear");
        timer.clearTimer(key(4));
        timer.doFrameOnce(1, key(5), [&] { note("frame"); });
    });
    timer.doLoop(100, key(4), [&] { note("cleared"); });
    // A tick run from inside a job runs what is due by then, a job the outer tick had picked
    // among them; the outer tick then passes over it.
    timer.doOnce(250, key(6), [&] {
        note("nest");
        now = 1400;
        timer.tick();
    });
    timer.doOnce(280, key(9), [&] { note("late"); });
    at(1100);
    at(1150);
    at(1300);
    EXPECT_EQ(got,
              (std::vector<std::string>{"loop@1100", "clear@1100", "made@1150", "frame@1150", "loop@1300",
                                        "loop@1300", "nest@1300", "late@1400", "made@1400", "loop@1400"}));
    EXPECT_EQ(timer.count(), 2);  // the loop and the one-shot it made at 1400

    got.clear();
    timer.clearTimer(key(2));
    osvan::core::managers::setScheduleKept(false);
    timer.doOnce(100, key(7), [&] { note("walked"); });
    at(1440);
    osvan::core::managers::setScheduleKept(true);
    timer.doOnce(30, key(8), [&] { note("listed"); });
    at(1500);
    EXPECT_EQ(got, (std::vector<std::string>{"listed@1500", "loop@1500", "walked@1500"}));
}

namespace {
struct Base {
    std::vector<std::string>* runs;
    virtual ~Base() = default;
    virtual void tickVirtual() { runs->push_back("base"); }
};
struct Other {
    int pad = 0;
    virtual ~Other() = default;
};
// The second base makes the member pointers below adjust the object pointer.
struct Derived : Other, Base {
    void tickVirtual() override { runs->push_back("derived"); }
    void own() { runs->push_back(self == this ? "own" : "own on another object"); }
    const Derived* self = this;
};
}  // namespace

// A job of an owner's method calls it as a plain call would: virtually, on the object the owner
// pointer names, through a base's method pointer too, whether it runs at once, on time, or is
// replaced and run again.
TEST_F(TimerFixture, MethodJobsCallTheOwnersMethodAsAPlainCallWould) {
    Derived d;
    d.runs = &runs;
    Base* asBase = &d;
    timer.doLoop(100, asBase, &Base::tickVirtual);
    timer.doOnce(100, &d, &Derived::own);
    timer.doFrameOnce(1, &d, static_cast<void (Derived::*)()>(&Base::tickVirtual), false);
    timer.doOnce(0, &d, &Derived::own);  // at once; the job made above under this key goes
    EXPECT_EQ(runs, std::vector<std::string>{"own"});
    EXPECT_EQ(timer.count(), 2);
    at(1100);
    EXPECT_EQ(runs, (std::vector<std::string>{"own", "derived", "derived"}));
    timer.clearOwner(asBase);
    EXPECT_EQ(timer.count(), 0);
}

// Clearing timers under keys no job has (of an owner that never armed one, or only under a
// number) leaves every job, and a job under a number is cleared by it; an owner arming later is
// cleared as before.
TEST_F(TimerFixture, ClearingTimersUnderKeysNoJobHasLeavesEveryJob) {
    Owner o{&runs}, idle{&runs}, never{&runs};
    timer.doLoop(100, &o, &Owner::f);
    timer.clearTimer(&never, &Owner::f);
    timer.clearOwner(&never);
    const auto k = timer.doLoop(100, &idle, &Owner::g, false);  // noted under idle, keyed by number
    timer.clearTimer(&idle, &Owner::f);
    timer.clearTimer(&o, &Owner::g);
    EXPECT_EQ(timer.count(), 2);
    timer.clearTimer(k);
    EXPECT_EQ(timer.count(), 1);
    timer.doOnce(100, &idle, &Owner::f);
    timer.clearTimer(&idle, &Owner::f);
    EXPECT_EQ(timer.count(), 1);
    at(1100);
    EXPECT_EQ(runs, std::vector<std::string>{"f1"});
}

// A closure destroyed as its job is cleared may clear and arm jobs itself: clearing its owner
// still drops all the owner's jobs and only those, and what it armed runs.
TEST_F(TimerFixture, ClosuresDestroyedByAClearingMayClearAndArmJobs) {
    Owner o{&runs}, p{&runs};
    struct OnGone {
        std::function<void()> fn;
        ~OnGone() {
            if (fn) fn();
        }
    };
    const auto mine = [&](int n) { return TimerManager::Key::tagged(&o, std::size_t(n)); };
    auto guard = std::make_shared<OnGone>();
    guard->fn = [&] {
        timer.clearTimer(mine(2));
        timer.doOnce(100, &p, &Owner::f);
    };
    timer.doLoop(100, mine(2), [] {});
    timer.doLoop(100, mine(3), [] {});
    timer.doLoop(100, &o, &Owner::f);
    timer.doLoop(100, mine(1), [guard] {});  // the last armed: the first to go
    guard.reset();
    timer.clearOwner(&o);
    EXPECT_EQ(timer.count(), 1);
    EXPECT_TRUE(timer.has(TimerManager::Key::of(&p, &Owner::f)));
    at(1100);
    EXPECT_EQ(runs, std::vector<std::string>{"f1"});
}
