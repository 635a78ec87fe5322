#include "osvan/core/managers/RenderManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using osvan::core::managers::RenderManager;

namespace {
RenderManager::Key key(int n) {
    static const char owner = 0;
    return RenderManager::Key::tagged(&owner, static_cast<std::size_t>(n));
}
}  // namespace

TEST(RenderManager, TheFirstRequestAndItsArgumentsWin) {
    RenderManager r;
    int flushRequests = 0;
    r.requestFlush = [&] { ++flushRequests; };
    std::vector<int> got;
    r.callLater(key(1), [&] { got.push_back(1); });
    r.callLater(key(1), [&] { got.push_back(2); });
    EXPECT_EQ(flushRequests, 1);
    r.flush();
    EXPECT_EQ(got, std::vector<int>{1});
    r.flush();
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST(RenderManager, ExeCallLaterRunsNowAndOnlyOnce) {
    RenderManager r;
    int runs = 0;
    r.callLater(key(1), [&] { ++runs; });
    r.exeCallLater(key(2));  // not pending: nothing
    r.exeCallLater(key(1));
    EXPECT_EQ(runs, 1);
    r.renderAll();
    EXPECT_EQ(runs, 1);
}

TEST(RenderManager, CallsQueuedDuringAPassRunBeforeRenderCompleted) {
    RenderManager r;
    std::vector<std::string> order;
    r.onFlushed = [&] { order.push_back("renderCompleted"); };
    r.callLater(key(1), [&] {
        order.push_back("a");
        r.callLater(key(2), [&] { order.push_back("b"); });
    });
    r.flush();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "renderCompleted"}));
}

TEST(RenderManager, ACallThatQueuesItselfForeverIsStopped) {
    RenderManager r;
    std::size_t left = 0;
    r.onRunaway = [&](std::size_t n) { left = n; };
    std::function<void()> again = [&] { r.callLater(key(1), again); };
    r.callLater(key(1), again);
    r.renderAll();
    EXPECT_EQ(left, 1u);
    EXPECT_TRUE(r.pending(key(1)));
}

TEST(RenderManager, CallsRunInTheOrderTheyWereQueued) {
    // Many keys, so that the hash map's order cannot pass for queue order by chance.
    RenderManager r;
    std::vector<int> order;
    constexpr int kCalls = 64;
    for (int i = 0; i < kCalls; ++i)
        r.callLater(key(kCalls - i), [&order, i] { order.push_back(i); });
    r.exeCallLater(key(kCalls));  // call 0 runs now and leaves the queue
    r.renderAll();
    std::vector<int> expected;
    for (int i = 0; i < kCalls; ++i)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
}

TEST(RenderManager, AThrowingCallIsReportedAndTheRestOfThePassRuns) {
    RenderManager r;
    std::vector<std::string> errors;
    r.onCallError = [&](const std::string& what) { errors.push_back(what); };
    std::vector<int> ran;
    r.callLater(key(1), [&] { ran.push_back(1); });
    r.callLater(key(2), [] { throw std::runtime_error("layout broke"); });
    r.callLater(key(3), [&] {
        ran.push_back(3);
        r.callLater(key(4), [&] { ran.push_back(4); });  // queued during the pass: still this flush
    });
    bool completed = false;
    r.onFlushed = [&] { completed = true; };
    EXPECT_NO_THROW(r.flush());
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(errors, std::vector<std::string>{"deferred call failed: layout broke"});
    EXPECT_TRUE(completed);
    EXPECT_EQ(r.pendingCount(), 0u);
}

TEST(RenderManager, ForgettingAnOwnerDropsOnlyItsCalls) {
    RenderManager r;
    const char other = 0;
    std::vector<int> ran;
    r.callLater(key(1), [&] { ran.push_back(1); });
    r.callLater(RenderManager::Key::tagged(&other, 1), [&] { ran.push_back(2); });
    r.callLater(key(2), [&] { ran.push_back(3); });
    r.forget(&other);
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// The owner's calls are indexed: what ran, what was queued again and what queued itself while the
// pass ran must all be forgotten, and nothing already gone.
TEST(RenderManager, ForgettingAfterRunsAndRequeuesDropsExactlyWhatIsPending) {
    RenderManager r;
    const char other = 0;
    std::vector<int> ran;
    r.callLater(key(1), [&] { ran.push_back(1); });
    r.exeCallLater(key(1));
    r.callLater(key(1), [&] { ran.push_back(2); });
    r.callLater(RenderManager::Key::tagged(&other, 1), [&] {
        ran.push_back(3);
        r.callLater(key(3), [&] { ran.push_back(4); });
    });
    r.exeCallLater(RenderManager::Key::tagged(&other, 1));
    r.forget(key(1).owner);
    EXPECT_EQ(r.pendingCount(), 0u);
    r.forget(key(1).owner);  // twice does nothing
    r.callLater(key(2), [&] { ran.push_back(5); });
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
}

// Calls that ran or were dropped leave their entries for later calls, in this manager or another:
// what a later call runs, the order and what it holds must be its own.
TEST(RenderManager, ACallOnAnEarlierCallsEntryIsWhollyItsOwn) {
    std::vector<int> ran;
    auto held = std::make_shared<int>(0);
    {
        RenderManager first;
        for (int i = 0; i < 8; ++i)
            first.callLater(key(i), [&ran, held, i] { ran.push_back(i); });
        first.exeCallLater(key(3));
        first.renderAll();
        for (int i = 0; i < 8; ++i)
            first.callLater(key(i), [&ran, held, i] { ran.push_back(10 + i); });
        first.forget(key(0).owner);
        EXPECT_EQ(held.use_count(), 1) << "a dropped call still holds what it captured";
    }
    EXPECT_EQ(ran, (std::vector<int>{3, 0, 1, 2, 4, 5, 6, 7}));
    ran.clear();
    RenderManager second;
    const char other = 0;
    for (int i = 0; i < 12; ++i)
        second.callLater(i % 2 ? key(i) : RenderManager::Key::tagged(&other, std::size_t(i)),
                         [&ran, i] { ran.push_back(20 + i); });
    EXPECT_EQ(second.pendingCount(), 12u);
    second.exeCallLater(key(5));
    second.forget(&other);
    EXPECT_FALSE(second.pending(key(5)));
    EXPECT_TRUE(second.pending(key(7)));
    second.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{25, 21, 23, 27, 29, 31}));
    EXPECT_EQ(second.pendingCount(), 0u);
}

// A call that ran stays in its owner's index until the next pass or forget, so that queueing it
// again finds the entry in place; forgetting must still drop exactly what is pending, whenever it
// comes: after a pass, from inside a call, after a nested pass.
TEST(RenderManager, ForgettingDropsCallsQueuedAgainAfterTheyRan) {
    RenderManager r;
    const char other = 0;
    const auto mine = key(0).owner;
    std::vector<int> ran;
    const auto log = [&ran](int n) { return [&ran, n] { ran.push_back(n); }; };
    r.callLater(key(1), log(1));
    r.callLater(RenderManager::Key::tagged(&other, 1), log(2));
    r.renderAll();
    r.callLater(key(1), log(3));  // queued again before the next pass
    r.callLater(RenderManager::Key::tagged(&other, 1), log(4));
    r.forget(mine);
    EXPECT_FALSE(r.pending(key(1)));
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));

    ran.clear();
    r.callLater(key(1), [&] {
        ran.push_back(5);
        r.callLater(key(2), log(6));
        r.forget(mine);  // drops 6, and 1 which just ran
        r.callLater(key(3), [&] {
            ran.push_back(7);
            r.callLater(key(4), log(8));
            r.renderAll();  // nested: runs 8
        });
    });
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{5, 7, 8}));
    for (int k = 1; k <= 4; ++k)
        r.callLater(key(k), log(10 + k));
    r.exeCallLater(key(2));
    r.forget(mine);
    EXPECT_EQ(r.pendingCount(), 0u);
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{5, 7, 8, 12}));
    r.callLater(key(3), log(20));
    r.renderAll();
    EXPECT_EQ(ran.back(), 20);

    // Forgotten right after a pass, then queued again: a later forget inside the next pass must
    // still find the new call.
    ran.clear();
    r.forget(mine);
    r.callLater(RenderManager::Key::tagged(&other, 2), [&] { r.forget(mine); });
    r.callLater(key(3), log(21));
    r.renderAll();
    EXPECT_EQ(ran, std::vector<int>{});
}

namespace {
struct Counter {
    std::vector<int>* ran;
    int n;
    void note() { ran->push_back(n); }
    void noteTwice() { ran->push_back(2 * n); }
};
template <void (Counter::*M)()>
void callCounter(const RenderManager::Key& k) {
    (static_cast<Counter*>(const_cast<void*>(k.owner))->*M)();
}
RenderManager::Key keyOf(Counter& c, void (Counter::*m)()) {
    return RenderManager::Key::of(&c, m);
}
}  // namespace

// A call held as its key and a function of the key keeps the rules of one held as a closure: the
// first call for a key stays whatever its form, the queue order mixes both, and running it now,
// forgetting its owner and running it in a pass each run it once or never.
TEST(RenderManager, CallsOfMethodsNamedByTheirKeysKeepTheRulesOfClosures) {
    RenderManager r;
    std::vector<int> ran;
    Counter a{&ran, 1}, b{&ran, 5}, c{&ran, 7};
    r.callLater(keyOf(a, &Counter::note), &callCounter<&Counter::note>);
    r.callLater(keyOf(a, &Counter::note), [&] { ran.push_back(-1); });  // dropped: one is pending
    r.callLater(key(1), [&] { ran.push_back(100); });
    r.callLater(key(1), &callCounter<&Counter::note>);  // dropped too
    r.callLater(keyOf(b, &Counter::noteTwice), &callCounter<&Counter::noteTwice>);
    r.callLater(keyOf(c, &Counter::note), &callCounter<&Counter::note>);
    r.callLater(keyOf(b, &Counter::note), &callCounter<&Counter::note>);
    EXPECT_EQ(r.pendingCount(), 5u);
    r.exeCallLater(keyOf(c, &Counter::note));
    r.forget(&b);
    EXPECT_EQ(ran, std::vector<int>{7});
    r.renderAll();
    EXPECT_EQ(ran, (std::vector<int>{7, 1, 100}));
    EXPECT_EQ(r.pendingCount(), 0u);
}

// A pass runs its calls by key: a call run early and queued again from inside the pass runs in
// the first one's place, before the calls queued after that one.
TEST(RenderManager, ACallRunEarlyAndQueuedAgainInAPassRunsInItsFirstPlace) {
    RenderManager r;
    std::vector<std::string> order;
    r.callLater(key(1), [&] {
        order.push_back("1");
        r.exeCallLater(key(2));
        r.callLater(key(2), [&] { order.push_back("2 again"); });
    });
    r.callLater(key(2), [&] { order.push_back("2"); });
    r.callLater(key(3), [&] { order.push_back("3"); });
    r.renderAll();
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "2 again", "3"}));
}

// Many calls queued and dropped between passes (an island's views made and cleared before a flush)
// leave the queue order of those left as it was.
TEST(RenderManager, CallsDroppedByTheThousandBetweenPassesLeaveTheOrderOfTheRest) {
    RenderManager r;
    std::vector<char> owners(300);
    std::vector<int> ran, expected;
    for (int i = 0; i < 3000; ++i) {
        const void* owner = &owners[static_cast<std::size_t>(i) % owners.size()];
        r.callLater(RenderManager::Key::tagged(owner, std::size_t(i)), [&ran, i] { ran.push_back(i); });
        if (i % 7 == 3) r.forget(owner);
    }
    for (int i = 0; i < 3000; ++i) {
        // Forgotten at i' = 7m + 3 are the owner's calls queued up to then.
        bool gone = false;
        for (int j = i; j < 3000 && !gone; j += static_cast<int>(owners.size()))
            gone = j % 7 == 3;
        if (!gone) expected.push_back(i);
    }
    EXPECT_EQ(r.pendingCount(), expected.size());
    r.renderAll();
    EXPECT_EQ(ran, expected);
}

// A closure destroyed as its owner is forgotten may queue and drop calls itself.
TEST(RenderManager, ClosuresDestroyedByForgettingMayQueueAndDropCalls) {
    RenderManager r;
    const char other = 0;
    std::vector<int> ran;
    struct OnGone {
        std::function<void()> fn;
        ~OnGone() {
            if (fn) fn();
        }
    };
    auto guard = std::make_shared<OnGone>();
    guard->fn = [&] {
        r.callLater(RenderManager::Key::tagged(&other, 1), [&] { ran.push_back(1); });
        r.exeCallLater(key(3));
        r.forget(key(0).owner);
    };
    r.callLater(key(2), [&] { ran.push_back(2); });
    r.callLater(key(3), [&] { ran.push_back(3); });
    r.callLater(key(1), [guard] {});  // the last queued: the first to go
    guard.reset();
    r.forget(key(0).owner);  // 3 runs from inside if the guard goes before it
    EXPECT_EQ(r.pendingCount(), 1u);
    r.renderAll();
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), 2), 0);
    EXPECT_LE(ran.size(), 2u);
}
