#include "osvan/core/managers/RenderManager.h"

#include <gtest/gtest.h>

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
