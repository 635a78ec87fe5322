/*
 * Runs an ExtensionContext against a backend that echoes each call, to check the path from a call
 * to its listeners. A call returns its result directly, while the status it posts waits in a queue
 * until poll hands it to the listeners, one per owner. The fixture installs the backend in a
 * registry of its own and creates the context from it. The remaining tests change listeners during
 * delivery, throw on either side, and use the channel after dispose.
 */
#include "platform/native/ExtensionContext.h"
#include "platform/native/ExtensionRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::native;
using platform::data::Value;

namespace {

// Echoes each call back as a status "op" with the arguments joined by "|".
class EchoBackend : public ExtensionBackend {
  public:
    Value call(const std::string& op, const std::vector<std::string>& args) override {
        // Throws before anything is posted, so a failed call leaves no status behind.
        if (op == "throw") throw std::runtime_error("native failure");
        std::string joined;
        for (const auto& a : args)
            joined += (joined.empty() ? "" : "|") + a;
        post({op, joined});
        // The argument count is the result, so call("pay", "a", "b", "c") gives 3 and posts
        // "a|b|c".
        return static_cast<int>(args.size());
    }
    // Posts a status that no call asked for, as native code may do at any time.
    void send(StatusEvent e) { post(std::move(e)); }
};

class ExtensionContextTest : public ::testing::Test {
  protected:
    ExtensionContextTest() {
        // The extension has to be installed before create can find it. The factory hands out the
        // fixture's own backend, so tests can post through it, and the type "none" stands for a
        // factory that fails.
        registry.install("com.example.ext",
                         [this](std::string_view type) -> std::shared_ptr<ExtensionBackend> {
                             if (type == "none") return nullptr;
                             return backend;
                         });
        context = registry.create("com.example.ext", "");
    }

    std::vector<StatusEvent> received;
    ExtensionContext::Listener record() {
        return [this](const StatusEvent& e) { received.push_back(e); };
    }

    ExtensionRegistry registry;
    std::shared_ptr<EchoBackend> backend = std::make_shared<EchoBackend>();
    std::shared_ptr<ExtensionContext> context;
};

}  // namespace

TEST_F(ExtensionContextTest, OnlyInstalledExtensionsGetAContextAndItIsShared) {
    ASSERT_NE(context, nullptr);
    // The same id and type give back the existing context rather than a second one.
    EXPECT_EQ(registry.create("com.example.ext", ""), context);
    EXPECT_EQ(registry.create("com.example.other", ""), nullptr);
    EXPECT_EQ(registry.create("com.example.ext", "none"), nullptr);
    EXPECT_EQ(ExtensionContext::createExtensionContext("not.installed.anywhere", ""), nullptr);
}

TEST_F(ExtensionContextTest, CallPassesArgumentsInOrderAndStatusesWaitForThePoll) {
    context->addStatusListener(this, record());
    EXPECT_EQ(context->call("pay", std::string("a"), "b", "c").asInt(), 3);
    EXPECT_EQ(context->call("logout").asInt(), 0);
    EXPECT_TRUE(received.empty());  // never inside the call
    // Poll returns how many statuses it took from the queue, not how many listeners heard them.
    EXPECT_EQ(context->poll(), 2u);
    EXPECT_EQ(received, (std::vector<StatusEvent>{{"pay", "a|b|c"}, {"logout", ""}}));
    EXPECT_EQ(context->poll(), 0u);
}

// The owner's address is the key, so adding again under the same owner replaces the listener
// instead of adding another.
TEST_F(ExtensionContextTest, OneListenerPerOwner) {
    int first = 0;
    int second = 0;
    context->addStatusListener(this, [&](const StatusEvent&) { ++first; });
    context->addStatusListener(this, [&](const StatusEvent&) { ++second; });  // replaces
    backend->send({"x", ""});
    context->poll();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    context->removeStatusListener(this);
    backend->send({"x", ""});
    context->poll();
    EXPECT_EQ(second, 1);
}

TEST_F(ExtensionContextTest, ListenersMayChangeTheChannelWhileItDelivers) {
    int other = 0;
    // Only the address matters here: it serves as a second owner.
    int key = 0;
    // The first listener removes the second and calls again; the answer comes one poll later.
    context->addStatusListener(this, [&](const StatusEvent& e) {
        received.push_back(e);
        context->removeStatusListener(&key);
        if (e.code == "first") context->call("second");
    });
    context->addStatusListener(&key, [&](const StatusEvent&) { ++other; });
    context->call("first");
    // Only the status queued before the poll is delivered. The call made by the listener adds
    // another, which stays pending, so a listener that always calls again cannot keep poll running
    // forever.
    EXPECT_EQ(context->poll(), 1u);
    // The second listener was removed before its turn, so it is skipped even in the delivery
    // already under way.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(context->pending(), 1u);
    context->poll();
    EXPECT_EQ(received, (std::vector<StatusEvent>{{"first", ""}, {"second", ""}}));
}

// A throwing backend turns into an undefined result and a throwing listener is passed over. The
// throwing one is added first, so the other can hear "ok" only if delivery goes on after the
// exception.
TEST_F(ExtensionContextTest, FailuresStayInsideTheChannel) {
    context->addStatusListener(&backend,
                               [](const StatusEvent&) { throw std::runtime_error("listener bug"); });
    context->addStatusListener(this, record());
    EXPECT_TRUE(context->call("throw").isUndefined());
    backend->send({"ok", "1"});
    EXPECT_NO_THROW(context->poll());
    EXPECT_EQ(received, (std::vector<StatusEvent>{{"ok", "1"}}));  // the others still hear it
}

TEST_F(ExtensionContextTest, DisposedContextIsSilent) {
    context->addStatusListener(this, record());
    backend->send({"queued", ""});
    // Dispose drops what is already queued and whatever is posted later, so neither "queued" nor
    // "late" arrives, and calls give undefined.
    context->dispose();
    EXPECT_TRUE(context->call("x").isUndefined());
    backend->send({"late", ""});
    context->poll();
    EXPECT_TRUE(received.empty());
    // The native side may outlive its context.
    context.reset();
    // The test's own reference is gone by now. Nothing is checked afterwards: the test passes if
    // this post simply returns.
    backend->send({"after", ""});
}
