#include "platform/runtime/FrameWait.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/DisplayLog.h"

using platform::runtime::FrameWait;
using Clock = FrameWait::Clock;

namespace {

// A waiter that records the deadlines it was given and blocks until each one, like a transfer
// that is still under way.
struct Busy {
    std::vector<Clock::time_point> given;
    FrameWait::Waiter waiter() {
        return [this](Clock::time_point until) {
            given.push_back(until);
            std::this_thread::sleep_until(until);
            return true;
        };
    }
};

constexpr auto kWait = std::chrono::milliseconds(15);

}  // namespace

TEST(FrameWait, WaitersInFlightShareTheWaitAndNoneRunsPastIt) {
    struct Case {
        const char* name;
        int busy;
    };
    for (const Case& c : {Case{"none", 0}, Case{"one", 1}, Case{"two", 2}}) {
        SCOPED_TRACE(c.name);
        std::vector<Busy> waiters(static_cast<std::size_t>(c.busy));
        std::vector<FrameWait::Id> ids;
        for (Busy& b : waiters)
            ids.push_back(FrameWait::add(b.waiter()));
        const auto deadline = Clock::now() + kWait;
        FrameWait::until(deadline);
        EXPECT_GE(Clock::now(), deadline) << "the wait is never cut short";
        for (Busy& b : waiters) {
            ASSERT_FALSE(b.given.empty());
            for (auto until : b.given)
                EXPECT_LE(until, deadline);
            if (c.busy == 1) {
                EXPECT_EQ(b.given, std::vector<Clock::time_point>{deadline}) << "the whole wait";
            } else {
                EXPECT_GT(b.given.size(), 1u) << "turns, not one waiter taking it all";
            }
        }
        for (FrameWait::Id id : ids)
            FrameWait::remove(id);
    }
}

TEST(FrameWait, IdleFailingAndRemovedWaitersLeaveTheRestOfTheWaitSlept) {
    std::vector<std::string> errors;
    platform::display::DisplayLog::setSink(
        [&](platform::display::DisplayLog::Level, const std::string& m) { errors.push_back(m); });
    int idleCalls = 0, throwingCalls = 0, removedCalls = 0;
    const FrameWait::Id idle = FrameWait::add([&](Clock::time_point) {
        ++idleCalls;
        return false;  // nothing in flight
    });
    const FrameWait::Id throwing = FrameWait::add([&](Clock::time_point) -> bool {
        ++throwingCalls;
        throw std::runtime_error("socket gone");
    });
    const FrameWait::Id removed = FrameWait::add([&](Clock::time_point) {
        ++removedCalls;
        return true;
    });
    FrameWait::remove(removed);
    Busy busy;
    const FrameWait::Id busyId = FrameWait::add(busy.waiter());

    const auto deadline = Clock::now() + kWait;
    FrameWait::until(deadline);
    EXPECT_GE(Clock::now(), deadline);
    EXPECT_EQ(throwingCalls, 1) << "not asked again in the same wait";
    EXPECT_EQ(errors, std::vector<std::string>{"frame wait failed: socket gone"});
    EXPECT_GT(idleCalls, 1) << "asked at each turn while another waiter is busy";
    EXPECT_EQ(removedCalls, 0);
    EXPECT_FALSE(busy.given.empty());

    // Once nobody has anything in flight, the wait is slept through after one question each.
    FrameWait::remove(busyId);
    FrameWait::remove(throwing);
    idleCalls = 0;
    const auto second = Clock::now() + kWait;
    FrameWait::until(second);
    EXPECT_GE(Clock::now(), second);
    EXPECT_EQ(idleCalls, 1);
    FrameWait::remove(idle);
    platform::display::DisplayLog::setSink(nullptr);
}

TEST(FrameWait, AFrameAskedForEndsOneWaitAtItsTime) {
    using std::chrono::milliseconds;
    const auto far = std::chrono::seconds(10);
    // The earliest request counts; a waiter in flight is never given time past it.
    Busy busy;
    const FrameWait::Id busyId = FrameWait::add(busy.waiter());
    const auto wake = Clock::now() + kWait;
    FrameWait::wakeAt(Clock::now() + far / 2);
    FrameWait::wakeAt(wake);
    EXPECT_TRUE(FrameWait::until(Clock::now() + far));
    EXPECT_GE(Clock::now(), wake);
    EXPECT_LT(Clock::now(), wake + far / 4);
    for (auto until : busy.given)
        EXPECT_LE(until, wake);
    FrameWait::remove(busyId);

    // Answered: the next wait runs to its own deadline.
    auto deadline = Clock::now() + kWait;
    EXPECT_FALSE(FrameWait::until(deadline));
    EXPECT_GE(Clock::now(), deadline);

    // Asked for after a wait's deadline: that wait keeps its deadline, a later one ends at it.
    FrameWait::wakeAt(Clock::now() + 3 * kWait);
    deadline = Clock::now() + kWait;
    EXPECT_FALSE(FrameWait::until(deadline));
    EXPECT_GE(Clock::now(), deadline);
    const auto before = Clock::now();
    EXPECT_TRUE(FrameWait::until(Clock::now() + far));
    EXPECT_LT(Clock::now(), before + far / 4);

    // One already due ends the next wait at once.
    FrameWait::wakeAt(Clock::now() - milliseconds(1));
    const auto start = Clock::now();
    EXPECT_TRUE(FrameWait::until(Clock::now() + far));
    EXPECT_LT(Clock::now(), start + far / 4);
}
