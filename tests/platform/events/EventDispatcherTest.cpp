/*
 * Sends events through small chains of nodes and through lone dispatchers, then compares a log
 * written by the listeners with the exact calls expected, so both order and omissions count. The
 * first tests build on a fixture of three linked nodes, where an event travels down from the root,
 * reaches its target and climbs back; the later ones change the listeners of a single dispatcher
 * before and during dispatches. Listeners hold references to the test's locals, so the log has to
 * outlive every dispatch. The error handler is set on the class rather than on an instance, and
 * tests that install one set it back to null before they end.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"

using namespace platform::events;

namespace {

// A three-level chain: root <- mid <- leaf.
struct Node : EventDispatcher {
    // Does not own the node above; null marks the top of the chain.
    Node* up = nullptr;
    // The dispatcher learns its path through this override: from leaf it yields mid, then root,
    // then null, which ends the walk.
    EventDispatcher* eventParent() const override { return up; }
};

// Holds the three nodes by their one strong reference each, since the links between them are raw.
// GoogleTest builds a new fixture for every test, so listeners and log start empty.
struct Chain : ::testing::Test {
    std::shared_ptr<Node> root = std::make_shared<Node>(), mid = std::make_shared<Node>(),
                          leaf = std::make_shared<Node>();
    std::vector<std::string> log;
    void SetUp() override {
        mid->up = root.get();
        leaf->up = mid.get();
    }
    // Adds a "ping" listener that logs its tag and the numeric phase, such as "mid:3" for a
    // bubbling call on mid. In the expected lists 1 is capture, 2 is at the target and 3 is
    // bubbling. It also checks that the event names the node being visited as its current target,
    // not the node it was sent to. The node is captured by reference, so it must be alive whenever
    // the listener runs.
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
    // The path is walked down and then up: root and mid in phase 1, leaf in phase 2, mid and root
    // in phase 3. "leaf-cap" is missing because the target is visited in phase 2, not in the
    // capture phase.
    EXPECT_EQ(log, (std::vector<std::string>{"root-cap:1", "mid-cap:1", "leaf:2", "mid:3", "root:3"}));
}

TEST_F(Chain, NonBubblingEventStopsAtTarget) {
    listen(*root, "root-cap", true);
    listen(*leaf, "leaf", false);
    listen(*root, "root", false);
    // Without bubbling the way down is unchanged, so root's capture listener still runs; only the
    // way back up is dropped.
    leaf->dispatchEvent(Event("ping", false));
    EXPECT_EQ(log, (std::vector<std::string>{"root-cap:1", "leaf:2"}));
}

TEST_F(Chain, StopPropagationFinishesCurrentNodeOnly) {
    // Added before "mid-second", so it runs first on mid. The rest of mid's listeners still get
    // the event, while root, next on the way up, does not.
    mid->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    listen(*mid, "mid-second", false);
    listen(*root, "root", false);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"mid-second:3"}));

    log.clear();
    // Without this the earlier "mid-second" would stand ahead of the new stopping listener and
    // still be logged. Root's listener stays on purpose: the empty log then shows that the
    // immediate stop ends both the current node and the climb.
    mid->removeAllEventListeners();
    mid->addEventListener("ping", [](Event& e) { e.stopImmediatePropagation(); });
    listen(*mid, "mid-second", false);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_TRUE(log.empty());
}

// Higher priorities run first and equal ones in the order they were added: "low" is added first
// but runs last with -1, and "a" stays ahead of "b" at 0.
TEST_F(Chain, PriorityThenOrderOfAdding) {
    listen(*leaf, "low", false, -1);
    listen(*leaf, "a", false, 0);
    listen(*leaf, "b", false, 0);
    listen(*leaf, "high", false, 5);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"high:2", "a:2", "b:2", "low:2"}));
}

TEST_F(Chain, RemovedDuringDispatchIsNotCalledAddedWaits) {
    // Declared ahead of the first listener, which captures it by reference and reads it during the
    // dispatch, when the id returned by the second registration is already stored.
    ListenerId second = 0;
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("first");
        leaf->removeEventListener("ping", second);
        // Added while "ping" is being sent, so it has to wait for a later dispatch and is absent
        // from the log checked below.
        leaf->addEventListener("ping", [&](Event&) { log.push_back("late"); });
    });
    second = leaf->addEventListener("ping", [&](Event&) { log.push_back("second"); });
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // Clears "late" as well, which is registered by now and would otherwise be logged in the next
    // dispatch.
    leaf->removeAllEventListeners();
    listen(*leaf, "x", false);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"x:2"}));
}

TEST_F(Chain, OwnerKeyedListenersAreAddedOnceAndRemoved) {
    // The owner's address and the member pointer together identify a registration, so it can be
    // removed without keeping an id.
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
    // A plain Event does not match the MouseEvent parameter of onMouse, so the call is skipped and
    // hits stays at 1.
    leaf->dispatchEvent(Event("wheel"));
    // The last argument is the delta of 3, which onMouse adds to the one hit from before: 1 + 3 =
    // 4.
    MouseEvent m("wheel", true, false, 0, 0, nullptr, false, false, false, false, 3);
    leaf->dispatchEvent(m);
    EXPECT_EQ(owner.hits, 4);
    leaf->removeListenersOf(&owner);
    EXPECT_FALSE(leaf->hasEventListener("wheel"));

    // Re-adding with another priority keeps the first registration where it was.
    owner.hits = 0;
    leaf->addEventListener("ping", &owner, &Owner::onPing);
    listen(*leaf, "plain", false, 5);
    // Had the new priority of 10 been taken, the owner would run before the listener below, which
    // would then log "owner has 1". The owner keeps priority 0 and runs last, so the log says 0
    // while hits ends at 1; a second registration would have made it 2.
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
    // The base version adds 100 so that a call that missed the override shows up in firstHits.
    struct First {
        int firstHits = 0;
        virtual ~First() = default;
        virtual void onVirtual(Event&) { firstHits += 100; }
    };
    struct Second {
        int secondHits = 0;
        void onSecond(Event&) { ++secondHits; }
    };
    // Second is not the first base, so its part of the object lies at another address than the
    // Owner itself. A call to onSecond made with the unadjusted address would not count in
    // secondHits.
    struct Owner : First, Second {
        EventDispatcher* on = nullptr;
        std::vector<std::string> calls;
        void onVirtual(Event&) override { calls.push_back("virtual"); }
        void onThrow(Event&) {
            calls.push_back("throw");
            throw std::runtime_error("owner");
        }
        // Takes away all of this owner's listeners, including the one now running, so onLate,
        // which is next in line, must be skipped.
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
    // The cast turns a pointer to a base's member into one to a member of Owner, and carries the
    // address adjustment for Second with it. For onVirtual below, calling through the converted
    // pointer still picks the override.
    leaf->addEventListener("ping", &owner, static_cast<Member>(&Second::onSecond));
    leaf->addEventListener("ping", &owner, static_cast<Member>(&First::onVirtual));
    leaf->addEventListener("ping", &owner, &Owner::onThrow);
    leaf->addEventListener("ping", &owner, &Owner::onLeave);
    leaf->addEventListener("ping", &owner, &Owner::onLate);
    leaf->dispatchEvent(Event("ping"));
    // The handler refers to the local "reported" and is shared by all dispatchers, so it is
    // cleared before that string goes out of scope.
    EventDispatcher::setErrorHandler(nullptr);
    EXPECT_EQ(owner.secondHits, 1);
    EXPECT_EQ(owner.firstHits, 0);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"virtual", "throw", "leave"}));
    EXPECT_EQ(reported, "ping owner");
    EXPECT_FALSE(leaf->hasEventListener("ping"));
    // onLeave emptied the list, so a second event reaches nobody and secondHits stays at 1.
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(owner.secondHits, 1);
}

TEST_F(Chain, RedispatchClonesAndThrowingListenerDoesNotEscape) {
    // Keeps the address of the event root received. It is only compared, never dereferenced.
    Event* seen = nullptr;
    root->addEventListener("ping", [&](Event& e) { seen = &e; });
    leaf->addEventListener("ping", [](Event&) { throw std::runtime_error("boom"); });
    std::string reported;
    EventDispatcher::setErrorHandler(
        [&](const std::string& type, const std::string& what) { reported = type + " " + what; });
    Event e("ping", true);
    EXPECT_NO_THROW(leaf->dispatchEvent(e));
    EXPECT_EQ(reported, "ping boom");
    // Shows two things: the exception on leaf did not stop the event from bubbling to root, and a
    // first dispatch passes the caller's own object instead of a copy.
    EXPECT_EQ(seen, &e);
    // Sending the event again (as a forwarder does) sends a fresh copy.
    root->dispatchEvent(e);
    EXPECT_NE(seen, &e);
    EventDispatcher::setErrorHandler(nullptr);
    EXPECT_TRUE(leaf->willTrigger("ping"));
    EXPECT_FALSE(root->willTrigger("pong"));
}

// dispatchEvent returns false when a listener prevented the default action. The third constructor
// argument makes the event cancelable; without it preventDefault has no effect and the result
// stays true.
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
    // Places deep below leaf, so its "pong" climbs through leaf, mid and root, the very nodes of
    // the outer path. They listen only for "ping" and log nothing for it.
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
    // Priority -1 runs this after the listener that sends the inner events. Since leaf's link to
    // mid is raw, only a reference held by the dispatch itself can keep mid alive for its "mid:3".
    leaf->addEventListener(
        "ping", [&](Event&) { mid.reset(); }, false, -1);
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "other", "deep", "mid:3", "root:3"}));
    // The dispatch must also give up its reference on returning, or the node would leak.
    EXPECT_TRUE(midSeen.expired());
}

// A node's listeners of every type are kept together: each case changes them in a way that could
// mix up types, skip or repeat a listener, or leave a stale one, then sends and checks the calls.
// A capture listener is told by its type and phase alone, whatever else the node listens for.
TEST(EventDispatcherStorage, ACaptureListenerIsFoundOnlyForItsTypeWhileItLives) {
    // One change to the node, with what hasCaptureListener should answer for each type once it is
    // made.
    struct Step {
        const char* type;
        bool capture;
        bool add;  // else removed
        bool wantPing, wantPong;
    };
    // The steps build on one another on a single node, so their order matters: each expectation
    // covers what the earlier rows left behind.
    const Step steps[] = {
        {"pong", true, true, false, true},    // a capture listener alone, of another type
        {"ping", false, true, false, true},   // a bubble listener is no capture one
        {"ping", true, true, true, true},     //
        {"ping", true, false, false, true},   // removed again
        {"pong", true, false, false, false},  // only the bubble listener left
        {"ping", false, false, false, false},
    };
    Node n;
    EXPECT_FALSE(n.hasCaptureListener("ping"));
    std::vector<ListenerId> ids;
    // Runs parallel to ids: the key at an index belongs to the id at the same index. Entries stay
    // after a removal, which works because no row adds the same type and phase twice.
    std::vector<std::pair<std::string, bool>> keys;
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.type) + (st.capture ? " capture" : " bubble") +
                     (st.add ? " added" : " removed"));
        if (st.add) {
            ids.push_back(n.addEventListener(
                st.type, [](Event&) {}, st.capture));
            keys.emplace_back(st.type, st.capture);
        } else {
            const auto at =
                std::find(keys.begin(), keys.end(), std::make_pair(std::string(st.type), st.capture));
            ASSERT_NE(at, keys.end());
            n.removeEventListener(st.type, ids[std::size_t(at - keys.begin())], st.capture);
        }
        EXPECT_EQ(n.hasCaptureListener("ping"), st.wantPing);
        EXPECT_EQ(n.hasCaptureListener("pong"), st.wantPong);
        EXPECT_FALSE(n.hasCaptureListener("never"));
    }
}

TEST(EventDispatcherStorage, ListenersKeepTheirTypeOrderAndPlaceThroughChanges) {
    // arrange registers the listeners, then the types in sent are dispatched in order and the log
    // is compared with calls.
    struct Case {
        const char* name;
        std::function<void(EventDispatcher&, std::vector<std::string>&)> arrange;
        std::vector<std::string> sent;
        std::vector<std::string> calls;
        std::vector<std::string> listened;  // types hasEventListener is true for afterwards
    };
    // Logs the tag with the type of the event received, so a listener called for the wrong type is
    // visible. The tag is copied, but the log is held by reference.
    const auto tagger = [](std::vector<std::string>& log, std::string tag) {
        return [&log, tag](Event& e) { log.push_back(tag + "@" + e.type()); };
    };
    const std::vector<Case> cases = {
        {"many types on one node, priorities mixed across them",
         [&](EventDispatcher& d, std::vector<std::string>& log) {
             const char* types[] = {
                 "a", "removedFromStage", "c", "a longer type name than fits inline", "e", "f", "g", "h", "i",
                 "j"};
             int p = 0;
             for (const char* t : types) {
                 // Gives priorities -1, 0 and 1 in turn. Type "a" gets -1 and "c" gets 1, so
                 // "a-high" at 9 goes ahead of "0", and "c-low" at -9 goes behind "2".
                 d.addEventListener(t, tagger(log, std::to_string(p)), false, (p % 3) - 1);
                 ++p;
             }
             d.addEventListener("a", tagger(log, "a-high"), false, 9);
             d.addEventListener("c", tagger(log, "c-low"), false, -9);
         },
         {"a", "removedFromStage", "c", "j", "a longer type name than fits inline", "none"},
         {"a-high@a", "0@a", "1@removedFromStage", "2@c", "c-low@c", "9@j",
          "3@a longer type name than fits inline"},
         {"a", "removedFromStage", "c", "e", "j"}},
        {"a listener removing the others of its type mid-dispatch (one before it, two after)",
         [&](EventDispatcher& d, std::vector<std::string>& log) {
             // Shared because the listener outlives this function and needs ids that are filled in
             // after it is registered.
             auto ids = std::make_shared<std::vector<ListenerId>>();
             d.addEventListener("other", tagger(log, "other"));
             ids->push_back(d.addEventListener("ping", tagger(log, "before")));
             d.addEventListener("ping", [&d, &log, ids](Event&) {
                 log.push_back("remover");
                 // On the second "ping" these ids are already gone, so removing them again must do
                 // nothing. The log then gains just "remover".
                 for (ListenerId id : *ids)
                     d.removeEventListener("ping", id);
                 EXPECT_TRUE(d.hasEventListener("ping"));  // itself
             });
             ids->push_back(d.addEventListener("ping", tagger(log, "after1")));
             ids->push_back(d.addEventListener("ping", tagger(log, "after2")));
         },
         {"ping", "ping", "other"},
         {"before@ping", "remover", "remover", "other@other"},
         {"ping", "other"}},
        {"a node losing its last listener and getting one again, inside and outside a dispatch",
         [&](EventDispatcher& d, std::vector<std::string>& log) {
             // The listener needs its own id, which exists only once addEventListener has
             // returned; the shared slot is filled before any event is sent.
             auto self = std::make_shared<ListenerId>();
             *self = d.addEventListener("ping", [&d, &log, self, tagger](Event&) {
                 log.push_back("last");
                 // The callable is removed while it runs, yet the lines below still use its
                 // captures, so the dispatcher has to keep it alive until it returns.
                 d.removeEventListener("ping", *self);
                 EXPECT_FALSE(d.hasEventListener("ping"));
                 d.addEventListener("ping", tagger(log, "again"));
                 EXPECT_TRUE(d.hasEventListener("ping"));
             });
         },
         {"ping", "ping"},
         {"last", "again@ping"},
         {"ping"}},
        {"listeners added during a dispatch come in order in a dispatch sent inside it",
         [&](EventDispatcher& d, std::vector<std::string>& log) {
             // Lets the first "ping" do the additions and turns the second into a plain pass, so
             // nothing is registered twice.
             auto once = std::make_shared<bool>(true);
             d.addEventListener("inner", tagger(log, "inner0"));
             d.addEventListener(
                 "ping",
                 [&d, &log, once, tagger](Event&) {
                     if (!*once) return;
                     *once = false;
                     d.addEventListener("inner", tagger(log, "inner-high"), false, 5);
                     d.addEventListener("inner", tagger(log, "inner-low"), false, -5);
                     d.addEventListener("ping", tagger(log, "ping-late"));
                     // This dispatch starts after the additions, so it includes them, sorted by
                     // priority around "inner0". The outer "ping" began earlier and leaves out
                     // "ping-late" until the second one.
                     d.dispatchEvent(Event("inner"));
                 },
                 false, 1);
             d.addEventListener("ping", tagger(log, "ping-second"));
         },
         {"ping", "ping"},
         {"inner-high@inner", "inner0@inner", "inner-low@inner", "ping-second@ping", "ping-second@ping",
          "ping-late@ping"},
         {"ping", "inner"}},
        {"removing every listener of an owner keeps the other listeners of each type",
         [&](EventDispatcher& d, std::vector<std::string>& log) {
             struct Owner {
                 std::vector<std::string>* log;
                 void on(Event& e) { log->push_back("owner@" + e.type()); }
             };
             // Static because the dispatcher stores its address and arrange has returned by the
             // time events are sent. Its log pointer is set anew on every run, since the vector
             // belongs to the loop below.
             static Owner owner;
             owner.log = &log;
             for (const char* t : {"a", "b", "c"}) {
                 d.addEventListener(t, &owner, &Owner::on);
                 d.addEventListener(t, tagger(log, "plain"));
             }
             // Only the owner listens for "d", so removing the owner must leave that type with no
             // listener at all, unlike "a", "b" and "c".
             d.addEventListener("d", &owner, &Owner::on);
             d.removeListenersOf(&owner);
         },
         {"a", "b", "c", "d"},
         {"plain@a", "plain@b", "plain@c"},
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        {
            auto d = std::make_shared<EventDispatcher>();
            c.arrange(*d, log);
            for (const auto& type : c.sent)
                d->dispatchEvent(Event(type));
            EXPECT_EQ(log, c.calls);
            // Covers types from all the cases, so a type that belongs to another case must answer
            // false here.
            for (const char* t :
                 {"a", "b", "c", "d", "e", "j", "ping", "inner", "other", "removedFromStage"}) {
                const bool wanted = std::find(c.listened.begin(), c.listened.end(), t) != c.listened.end();
                EXPECT_EQ(d->hasEventListener(t), wanted) << t;
            }
            d->removeAllEventListeners();
            for (const auto& type : c.sent)
                EXPECT_FALSE(d->hasEventListener(type));
            log.clear();
            // A dispatcher that was emptied must work like a new one: a single entry proves that
            // no old "ping" listener survived and that the new one runs once.
            d->addEventListener("ping", tagger(log, "fresh"));
            d->dispatchEvent(Event("ping"));
            EXPECT_EQ(log, (std::vector<std::string>{"fresh@ping"}));
        }
    }
}

// A dispatcher held by one owner that lets it go in one of its listeners (a loader dropped when
// it completes): the dispatch ends without touching it, the later listeners are not called, and
// the callables still running stay alive until they return.
TEST(EventDispatcherStorage, ANodeLetGoByItsOwnListenerEndsTheDispatch) {
    std::vector<std::string> log;
    // Sole ownership means that no shared reference can prolong the dispatcher's life while it is
    // sending.
    auto held = std::make_unique<EventDispatcher>();
    // Its reference count tells how many callables are still alive, as each of the first two
    // listeners captures a copy.
    auto big = std::make_shared<std::string>("a capture too large to sit inline in the callable");
    held->addEventListener("complete", [&log, big](Event&) { log.push_back("first " + *big); });
    held->addEventListener("complete", [&held, &log, big](Event&) {
        // Destroys the dispatcher in the middle of its own dispatch. The next line still reads the
        // captured log and string, so the running callable must outlive the dispatcher.
        held.reset();
        // One reference is the capture of this very callable. A count above 1, logged as "dropper
        // 1", means that another copy also survived the dispatcher.
        log.push_back("dropper " + std::to_string(big.use_count() > 1));
    });
    held->addEventListener("complete", [&log](Event&) { log.push_back("after"); });
    std::weak_ptr<std::string> bigSeen = big;
    // Drops the test's own reference, leaving the string to the listeners alone; otherwise the
    // final check for expiry could not succeed.
    big.reset();
    held->dispatchEvent(Event("complete"));
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first a capture too large to sit inline in the callable",
                                             "dropper 1"}));
    // Once the dispatch has returned, the callables it kept alive must be released too.
    EXPECT_TRUE(bigSeen.expired());
}
