#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"

using namespace platform::events;

namespace {

// A three-level chain: root <- mid <- leaf.
struct Node : EventDispatcher {
    Node* up = nullptr;
    EventDispatcher* eventParent() const override { return up; }
};

struct Chain : ::testing::Test {
    std::shared_ptr<Node> root = std::make_shared<Node>(), mid = std::make_shared<Node>(),
                          leaf = std::make_shared<Node>();
    std::vector<std::string> log;
    void SetUp() override {
        mid->up = root.get();
        leaf->up = mid.get();
    }
    void listen(Node& n, const std::string& tag, bool capture, int priority = 0) {
        n.addEventListener(
            "ping",
            [this, tag, &n](Event& e) {
                EXPECT_EQ(e.currentTarget(), &n);
                log.push_back(tag + ":" + std::to_string(int(e.eventPhase())));
            },
            capture, priority);
    }
};

}  // namespace

TEST_F(Chain, CaptureTargetBubbleOrder) {
    listen(*root, "root-cap", true);
    listen(*mid, "mid-cap", true);
    listen(*leaf, "leaf-cap", true);  // capture listeners on the target are not called
    listen(*leaf, "leaf", false);
    listen(*mid, "mid", false);
    listen(*root, "root", false);
    Event e("ping", true);
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"root-cap:1", "mid-cap:1", "leaf:2", "mid:3", "root:3"}));
}

TEST_F(Chain, NonBubblingEventStopsAtTarget) {
    listen(*root, "root-cap", true);
    listen(*leaf, "leaf", false);
    listen(*root, "root", false);
    leaf->dispatchEvent(Event("ping", false));
    EXPECT_EQ(log, (std::vector<std::string>{"root-cap:1", "leaf:2"}));
}

TEST_F(Chain, StopPropagationFinishesCurrentNodeOnly) {
    mid->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    listen(*mid, "mid-second", false);
    listen(*root, "root", false);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"mid-second:3"}));

    log.clear();
    mid->removeAllEventListeners();
    mid->addEventListener("ping", [](Event& e) { e.stopImmediatePropagation(); });
    listen(*mid, "mid-second", false);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_TRUE(log.empty());
}

TEST_F(Chain, PriorityThenOrderOfAdding) {
    listen(*leaf, "low", false, -1);
    listen(*leaf, "a", false, 0);
    listen(*leaf, "b", false, 0);
    listen(*leaf, "high", false, 5);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"high:2", "a:2", "b:2", "low:2"}));
}

TEST_F(Chain, RemovedDuringDispatchIsNotCalledAddedWaits) {
    ListenerId second = 0;
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("first");
        leaf->removeEventListener("ping", second);
        leaf->addEventListener("ping", [&](Event&) { log.push_back("late"); });
    });
    second = leaf->addEventListener("ping", [&](Event&) { log.push_back("second"); });
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    leaf->removeAllEventListeners();
    listen(*leaf, "x", false);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"x:2"}));
}

TEST_F(Chain, OwnerKeyedListenersAreAddedOnceAndRemoved) {
    struct Owner {
        int hits = 0;
        void onPing(Event&) { ++hits; }
        void onMouse(MouseEvent& e) { hits += e.delta; }
    } owner;
    leaf->addEventListener("ping", &owner, &Owner::onPing);
    leaf->addEventListener("ping", &owner, &Owner::onPing);  // same pair: still one listener
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(owner.hits, 1);
    leaf->removeEventListener("ping", &owner, &Owner::onPing);
    EXPECT_FALSE(leaf->hasEventListener("ping"));

    // Typed listeners ignore events of another class under the same name.
    leaf->addEventListener("wheel", &owner, &Owner::onMouse);
    leaf->dispatchEvent(Event("wheel"));
    MouseEvent m("wheel", true, false, 0, 0, nullptr, false, false, false, false, 3);
    leaf->dispatchEvent(m);
    EXPECT_EQ(owner.hits, 4);
    leaf->removeListenersOf(&owner);
    EXPECT_FALSE(leaf->hasEventListener("wheel"));

    // Re-adding with another priority keeps the first registration where it was.
    owner.hits = 0;
    leaf->addEventListener("ping", &owner, &Owner::onPing);
    listen(*leaf, "plain", false, 5);
    leaf->addEventListener("ping", &owner, &Owner::onPing, false, 10);
    leaf->addEventListener(
        "ping", [&](Event&) { log.push_back("owner has " + std::to_string(owner.hits)); }, false, 1);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"plain:2", "owner has 0"}));
    EXPECT_EQ(owner.hits, 1);
    leaf->removeAllEventListeners();
}

// Owner-keyed listeners reach the member they name whatever its kind: one of a second base (the
// owner's address adjusted), a virtual one (the override runs), one that removes its owner's
// others during the dispatch (they are not called), one that throws (reported, the rest go on).
TEST_F(Chain, OwnerKeyedListenersCallEveryKindOfMember) {
    struct First {
        int firstHits = 0;
        virtual ~First() = default;
        virtual void onVirtual(Event&) { firstHits += 100; }
    };
    struct Second {
        int secondHits = 0;
        void onSecond(Event&) { ++secondHits; }
    };
    struct Owner : First, Second {
        EventDispatcher* on = nullptr;
        std::vector<std::string> calls;
        void onVirtual(Event&) override { calls.push_back("virtual"); }
        void onThrow(Event&) {
            calls.push_back("throw");
            throw std::runtime_error("owner");
        }
        void onLeave(Event&) {
            calls.push_back("leave");
            on->removeListenersOf(this);
        }
        void onLate(Event&) { calls.push_back("late"); }
    } owner;
    owner.on = leaf.get();
    std::string reported;
    EventDispatcher::setErrorHandler(
        [&](const std::string& type, const std::string& what) { reported = type + " " + what; });
    using Member = void (Owner::*)(Event&);
    leaf->addEventListener("ping", &owner, static_cast<Member>(&Second::onSecond));
    leaf->addEventListener("ping", &owner, static_cast<Member>(&First::onVirtual));
    leaf->addEventListener("ping", &owner, &Owner::onThrow);
    leaf->addEventListener("ping", &owner, &Owner::onLeave);
    leaf->addEventListener("ping", &owner, &Owner::onLate);
    leaf->dispatchEvent(Event("ping"));
    EventDispatcher::setErrorHandler(nullptr);
    EXPECT_EQ(owner.secondHits, 1);
    EXPECT_EQ(owner.firstHits, 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"virtual", "throw", "leave"}));
    EXPECT_EQ(reported, "ping owner");
    EXPECT_FALSE(leaf->hasEventListener("ping"));
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(owner.secondHits, 1);
}

TEST_F(Chain, RedispatchClonesAndThrowingListenerDoesNotEscape) {
    Event* seen = nullptr;
    root->addEventListener("ping", [&](Event& e) { seen = &e; });
    leaf->addEventListener("ping", [](Event&) { throw std::runtime_error("boom"); });
    std::string reported;
    EventDispatcher::setErrorHandler(
        [&](const std::string& type, const std::string& what) { reported = type + " " + what; });
    Event e("ping", true);
    EXPECT_NO_THROW(leaf->dispatchEvent(e));
    EXPECT_EQ(reported, "ping boom");
    EXPECT_EQ(seen, &e);
    // Sending the event again (as a forwarder does) sends a fresh copy.
    root->dispatchEvent(e);
    EXPECT_NE(seen, &e);
    EventDispatcher::setErrorHandler(nullptr);
    EXPECT_TRUE(leaf->willTrigger("ping"));
    EXPECT_FALSE(root->willTrigger("pong"));
}

TEST_F(Chain, PreventDefaultOnlyWhenCancelable) {
    leaf->addEventListener("ping", [](Event& e) { e.preventDefault(); });
    EXPECT_TRUE(leaf->dispatchEvent(Event("ping", false, false)));
    EXPECT_FALSE(leaf->dispatchEvent(Event("ping", false, true)));
}

TEST_F(Chain, ADispatchInsideAListenerLeavesTheOuterPathWhole) {
    // The inner event goes up another chain (a lone node above the leaf's own two) and one deeper,
    // while the outer one is between its target and its bubbling.
    auto other = std::make_shared<Node>();
    auto deep = std::make_shared<Node>();
    deep->up = leaf.get();
    other->addEventListener("pong", [&](Event&) { log.push_back("other"); });
    deep->addEventListener("pong", [&](Event&) { log.push_back("deep"); });
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("leaf");
        other->dispatchEvent(Event("pong", true));
        deep->dispatchEvent(Event("pong", true));
    });
    listen(*mid, "mid", false);
    listen(*root, "root", false);
    // The one holder of the middle node lets it go while the event runs: it lives until the end.
    std::weak_ptr<Node> midSeen = mid;
    leaf->addEventListener(
        "ping", [&](Event&) { mid.reset(); }, false, -1);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "other", "deep", "mid:3", "root:3"}));
    EXPECT_TRUE(midSeen.expired());
}
