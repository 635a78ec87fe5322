#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/RemovalEvents.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;
using platform::events::Event;

namespace {

std::shared_ptr<Sprite> box(double x, double y, double w, double h, const std::string& name = "") {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    s->setName(name);
    return s;
}

struct Tree : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 480);
};

}  // namespace

TEST_F(Tree, ChildOperations) {
    auto panel = std::make_shared<Sprite>();
    auto a = box(0, 0, 10, 10, "a"), b = box(0, 0, 10, 10, "b"), b2 = box(0, 0, 10, 10, "b");
    panel->addChild(a);
    panel->addChild(b);
    panel->addChildAt(b2, 0);
    EXPECT_EQ(panel->numChildren(), 3);
    EXPECT_EQ(panel->getChildByName("b"), b2);  // first by index
    EXPECT_EQ(panel->getChildIndex(a.get()), 1);
    panel->addChild(a);  // re-adding moves to the top
    EXPECT_EQ(panel->getChildIndex(a.get()), 2);
    EXPECT_TRUE(panel->swapChildren(a.get(), b2.get()));
    EXPECT_EQ(panel->getChildAt(0), a);
    EXPECT_EQ(panel->getChildAt(9), nullptr);
    EXPECT_EQ(panel->removeChildAt(-1), nullptr);

    auto other = std::make_shared<Sprite>();
    other->addChild(a);  // reparenting removes from the old parent
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(panel->numChildren(), 2);
    EXPECT_TRUE(other->contains(a.get()));
    EXPECT_TRUE(other->contains(other.get()));
    EXPECT_FALSE(panel->contains(a.get()));

    // No cycles: a node cannot be added below itself.
    panel->addChild(other);
    EXPECT_EQ(other->addChild(panel), nullptr);
    EXPECT_EQ(panel->addChild(panel), nullptr);
    // Nor below a grandchild, at any index; a leaf that is no container is taken as before.
    EXPECT_EQ(a->addChild(panel), nullptr);
    EXPECT_EQ(a->addChildAt(panel, 0), nullptr);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(a->parent(), other.get());
    auto dot = std::make_shared<Shape>();
    EXPECT_EQ(a->addChild(dot), dot);
    EXPECT_EQ(dot->parent(), a.get());
}

namespace {
// Records every hook the base setters call; keeps what it is given in an inner host.
struct Hooked : Sprite {
    std::vector<std::string> calls;
    std::shared_ptr<Sprite> inner;
    void useInner() {
        auto s = std::make_shared<Sprite>();
        addChild(s);
        inner = s;
    }

  protected:
    Point placedAt(Point wanted) const override { return {wanted.x + 1, wanted.y * 2}; }
    void placementChanged() override { calls.push_back("placement"); }
    void sizeChanged() override { calls.push_back("size"); }
    void visibilityChanged(bool was) override { calls.push_back(was ? "was shown" : "was hidden"); }
    void childAdded(DisplayObject& c) override { calls.push_back("added " + c.name()); }
    DisplayObjectContainer* childHost() const override { return inner.get(); }
};
}  // namespace

TEST_F(Tree, BaseSettersCallTheSubclassHooksWhoeverCallsThem) {
    auto h = std::make_shared<Hooked>();
    DisplayObjectContainer& node = *h;
    node.setX(10);
    node.setY(10);
    EXPECT_EQ(node.x(), 11);
    EXPECT_EQ(node.y(), 20);
    node.setScaleX(2);
    node.setVisible(false);
    node.setVisible(false);
    node.addChild(box(0, 0, 1, 1, "a"));
    node.addChild(node.getChildAt(0));  // only a new index: no hook
    EXPECT_EQ(h->calls, (std::vector<std::string>{"placement", "placement", "size", "was shown", "was hidden",
                                                  "added a"}));
}

// Scale and rotation set to what a fresh node reads (1 and 0) and then changed, or changed and set
// back, give the same reads and matrix as setting them straight, and each scale set tells the hook.
TEST_F(Tree, ScaleAndRotationReadTheSameWhateverWasSetBefore) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, double>> sets;  // 'x', 'y' scale, 'r' rotation
        double sx, sy, rot;
    };
    const Case cases[] = {
        {"defaults only", {{'x', 1}, {'y', 1}, {'r', 0}, {'r', 360}}, 1, 1, 0},
        {"defaults then changed", {{'x', 1}, {'r', 0}, {'x', 2}, {'y', 3}, {'r', 90}}, 2, 3, 90},
        {"changed then back", {{'x', 2}, {'r', 45}, {'x', 1}, {'r', 0}}, 1, 1, 0},
        {"rotation alone", {{'r', 450}, {'x', 1}}, 1, 1, 90},
        {"mirrored", {{'y', 1}, {'x', -1}}, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = std::make_shared<Hooked>();
        int scaleSets = 0;
        for (const auto& [what, v] : c.sets) {
            if (what == 'x') h->setScaleX(v);
            if (what == 'y') h->setScaleY(v);
            if (what == 'r') h->setRotation(v);
            scaleSets += what != 'r';
        }
        EXPECT_EQ(std::count(h->calls.begin(), h->calls.end(), "size"), scaleSets);
        EXPECT_DOUBLE_EQ(h->scaleX(), c.sx);
        EXPECT_DOUBLE_EQ(h->scaleY(), c.sy);
        EXPECT_DOUBLE_EQ(h->rotation(), c.rot);
        auto straight = std::make_shared<Sprite>();
        straight->setScaleX(c.sx);
        straight->setScaleY(c.sy);
        straight->setRotation(c.rot);
        const Matrix &m = h->transformMatrix(), &want = straight->transformMatrix();
        EXPECT_NEAR(m.a, want.a, 1e-12);
        EXPECT_NEAR(m.b, want.b, 1e-12);
        EXPECT_NEAR(m.c, want.c, 1e-12);
        EXPECT_NEAR(m.d, want.d, 1e-12);
    }
}

TEST_F(Tree, AChildHostTakesThePublicChildOperations) {
    auto h = std::make_shared<Hooked>();
    h->useInner();
    DisplayObjectContainer& node = *h;
    auto a = box(0, 0, 1, 1, "a");
    auto b = box(0, 0, 1, 1, "b");
    node.addChild(a);
    node.addChildAt(b, 0);
    EXPECT_EQ(a->parent(), h->inner.get());
    EXPECT_EQ(node.numChildren(), 2);
    EXPECT_EQ(node.getChildAt(0), b);
    EXPECT_EQ(node.getChildByName("a"), a);
    EXPECT_EQ(node.getChildIndex(a.get()), 1);
    ASSERT_EQ(node.children().size(), 1u);  // its own list holds the host only
    // Room is made where the children go, and no child is made for it.
    node.reserveChildren(5);
    EXPECT_GE(h->inner->children().capacity(), 7u);
    EXPECT_EQ(node.numChildren(), 2);
    EXPECT_EQ(node.children().size(), 1u);
    EXPECT_EQ(node.removeChild(a.get()), a);
    EXPECT_EQ(node.removeChildAt(0), b);
    EXPECT_EQ(h->inner->numChildren(), 0);
    // A node moved away from the host to another parent leaves it cleanly.
    node.addChild(a);
    stage->addChild(a);
    EXPECT_EQ(node.numChildren(), 0);
    EXPECT_EQ(a->parent(), stage.get());
}

TEST_F(Tree, StageEventsAndBackPointers) {
    std::vector<std::string> log;
    auto panel = std::make_shared<Sprite>();
    auto child = box(0, 0, 5, 5);
    panel->addChild(child);
    for (auto* n : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(child.get())}) {
        std::string tag = n == panel.get() ? "panel" : "child";
        for (const char* t : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            n->addEventListener(t, [&log, tag, n](Event& e) {
                if (e.currentTarget() == n) log.push_back(tag + " " + e.type());
            });
    }
    stage->addChild(panel);
    EXPECT_EQ(log, (std::vector<std::string>{"panel added", "panel addedToStage", "child addedToStage"}));
    EXPECT_EQ(child->stage(), stage.get());
    log.clear();
    stage->removeChild(panel.get());
    EXPECT_EQ(
        log, (std::vector<std::string>{"panel removed", "panel removedFromStage", "child removedFromStage"}));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(panel->parent(), nullptr);

    // A container that dies leaves no dangling parent in children kept elsewhere.
    auto keep = box(0, 0, 1, 1);
    {
        auto temp = std::make_shared<Sprite>();
        temp->addChild(keep);
    }
    EXPECT_EQ(keep->parent(), nullptr);
}

TEST_F(Tree, TransformsBoundsAndConversion) {
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    auto inner = box(10, 0, 20, 10);
    outer->addChild(inner);
    stage->addChild(outer);

    EXPECT_DOUBLE_EQ(outer->width(), 40);  // (10..30) * 2
    EXPECT_EQ(inner->getBounds(stage.get()), Rectangle(120, 50, 40, 10));
    Point g = inner->localToGlobal({5, 5});
    EXPECT_DOUBLE_EQ(g.x, 130);
    EXPECT_DOUBLE_EQ(g.y, 55);
    Point l = inner->globalToLocal(g);
    EXPECT_NEAR(l.x, 5, 1e-9);

    // Setting width scales; negative scale mirrors but keeps the size positive.
    inner->setWidth(40);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 2);
    inner->setScaleX(-1);
    EXPECT_DOUBLE_EQ(inner->width(), 20);
    EXPECT_EQ(inner->getBounds(outer.get()), Rectangle(-10, 0, 20, 10));

    // Hidden children are not measured.
    auto hidden = box(0, 0, 500, 500);
    hidden->setVisible(false);
    outer->addChild(hidden);
    EXPECT_DOUBLE_EQ(outer->height(), 10);

    inner->setRotation(450);
    EXPECT_DOUBLE_EQ(inner->rotation(), 90);
    Matrix m;
    m.createBox(3, 2, 0, 7, 8);
    inner->setTransformMatrix(m);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 3);
    EXPECT_DOUBLE_EQ(inner->x(), 7);
}

TEST_F(Tree, ScrollRectClipsAndOffsetsContent) {
    auto list = std::make_shared<Sprite>();
    list->setX(100);
    for (int i = 0; i < 10; ++i)
        list->addChild(box(0, i * 40, 200, 40, "row" + std::to_string(i)));
    list->setScrollRect(Rectangle(0, 80, 200, 120));
    stage->addChild(list);

    EXPECT_DOUBLE_EQ(list->height(), 120);
    // Row 2 is now at the top of the list.
    EXPECT_EQ(list->getChildByName("row2")->getBounds(stage.get()), Rectangle(100, 0, 200, 40));
    EXPECT_EQ(stage->hitInteractive({150, 10}), list->getChildByName("row2").get());
    EXPECT_EQ(stage->hitInteractive({150, 130}), nullptr);  // row 5 is scrolled out of view
}

TEST_F(Tree, HitTestingHonoursMouseEnablingMasksAndHoles) {
    auto button = box(0, 0, 100, 40, "button");
    auto label = box(10, 10, 50, 20, "label");
    button->addChild(label);
    stage->addChild(button);

    struct Case {
        const char* what;
        bool buttonChildren, labelEnabled;
        DisplayObject* expect;
    };
    for (auto c : {Case{"child takes the hit", true, true, label.get()},
                   Case{"mouseChildren off makes the button the target", false, true, button.get()},
                   Case{"disabled child lets the hit through to its parent", true, false, button.get()}}) {
        button->setMouseChildren(c.buttonChildren);
        label->setMouseEnabled(c.labelEnabled);
        EXPECT_EQ(stage->hitInteractive({20, 20}), c.expect) << c.what;
    }
    button->setMouseChildren(true);
    label->setMouseEnabled(true);

    // A shape child belongs to its sprite; a disabled sprite passes presses to what is below.
    auto under = box(0, 0, 800, 480, "under");
    stage->addChildAt(under, 0);
    auto cover = std::make_shared<Sprite>();
    auto art = std::make_shared<Shape>();
    art->graphics().beginFill(0, 0);  // fully transparent fills still take presses
    art->graphics().drawRect(300, 0, 100, 100);
    cover->addChild(art);
    stage->addChild(cover);
    EXPECT_EQ(stage->hitInteractive({350, 50}), cover.get());
    cover->setMouseEnabled(false);
    EXPECT_EQ(stage->hitInteractive({350, 50}), under.get());

    // Even-odd hole: a blocker with a diamond cut out lets taps inside the hole through.
    auto blocker = std::make_shared<Sprite>();
    auto& g = blocker->graphics();
    g.beginFill(0, 0.5);
    g.drawRect(0, 0, 800, 480);
    g.moveTo(600, 200);
    g.lineTo(650, 250);
    g.lineTo(600, 300);
    g.lineTo(550, 250);
    g.lineTo(600, 200);
    g.endFill();
    stage->addChild(blocker);
    EXPECT_EQ(stage->hitInteractive({600, 250}), under.get());
    EXPECT_EQ(stage->hitInteractive({520, 250}), blocker.get());
    EXPECT_TRUE(blocker->hitTestPoint(600, 250, false));  // bounding box
    EXPECT_FALSE(blocker->hitTestPoint(600, 250, true));  // shape
    stage->removeChild(blocker.get());

    // A mask limits both drawing and presses to its shape.
    auto strip = box(0, 400, 800, 80, "strip");
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(100, 400, 200, 80);
    stage->addChild(strip);
    stage->addChild(window);
    strip->setMask(window);
    EXPECT_EQ(stage->hitInteractive({150, 420}), strip.get());
    EXPECT_EQ(stage->hitInteractive({500, 420}), under.get());
    EXPECT_DOUBLE_EQ(strip->width(), 200);
}

TEST_F(Tree, ListenersMayDestroyNodesWhileEventsRun) {
    // The panel is owned only by the stage; the button's click listener removes it mid-bubble.
    auto panel = std::make_shared<Sprite>();
    auto button = box(0, 0, 10, 10);
    panel->addChild(button);
    stage->addChild(panel);
    std::vector<std::string> log;
    button->addEventListener("click", [&](Event&) {
        log.push_back("button");
        stage->removeChild(panel.get());
        panel.reset();
        button.reset();
    });
    stage->getChildAt(0)->addEventListener("click", [&](Event&) { log.push_back("panel"); });
    stage->addEventListener("click", [&](Event&) { log.push_back("stage"); });
    auto* target = static_cast<Sprite*>(stage->getChildAt(0).get())->getChildAt(0).get();
    target->dispatchEvent(Event("click", true));
    // The path was fixed when the event started; every node on it lived to the end.
    EXPECT_EQ(log, (std::vector<std::string>{"button", "panel", "stage"}));
    EXPECT_EQ(stage->numChildren(), 0);

    // A broadcast listener that destroys a node later in the list: that node is skipped.
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    int secondCalls = 0;
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) { second.reset(); });
    second->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++secondCalls; });
    Event tick(Event::ENTER_FRAME);
    DisplayObject::broadcast(tick);
    EXPECT_EQ(secondCalls, 0);

    // The same from a broadcast inside a listener, with a new listening node made in the
    // destroyed one's place (the heap gives it the same address more often than not): the outer
    // broadcast skips the destroyed node, and the new one, not listed when it began, waits for
    // the next; a broadcast begun after it was made calls it.
    auto third = std::make_shared<Sprite>();
    auto fourth = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> made;
    std::vector<std::string> heard;
    first = std::make_shared<Sprite>();
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        heard.push_back("first");
        if (!third) return;
        Event inner(Event::EXIT_FRAME);
        DisplayObject::broadcast(inner);
    });
    first->addEventListener(Event::EXIT_FRAME, [&](Event&) {
        heard.push_back("exit");
        third.reset();
        made = std::make_shared<Sprite>();
        made->addEventListener(Event::ENTER_FRAME, [&](Event&) { heard.push_back("made"); });
        Event again(Event::ENTER_FRAME);
        DisplayObject::broadcast(again);
    });
    third->addEventListener(Event::ENTER_FRAME, [&](Event&) { heard.push_back("third"); });
    fourth->addEventListener(Event::ENTER_FRAME, [&](Event&) { heard.push_back("fourth"); });
    DisplayObject::broadcast(tick);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "exit", "first", "fourth", "made", "fourth"}));
    heard.clear();
    DisplayObject::broadcast(tick);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "fourth", "made"}));
}

// A node that goes leaves every broadcast list it is in, however it came to be in them: a new node
// made in its place (often at its address) and listening is called once per broadcast, in order.
TEST_F(Tree, ADestroyedNodeLeavesEveryBroadcastListItWasIn) {
    struct Case {
        const char* what;
        bool listenExit, stopExit, stopEnter, listenEnterAgain;
    };
    const Case cases[] = {
        {"enter only", false, false, false, false},
        {"enter and exit", true, false, false, false},
        {"enter and exit, exit stopped", true, true, false, false},
        {"exit only after enter stopped", true, false, true, false},
        {"enter stopped and listened again", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> calls;
        {
            auto gone = std::make_shared<Sprite>();
            const auto enter =
                gone->addEventListener(Event::ENTER_FRAME, [&](Event&) { calls.push_back(-1); });
            const auto exit = c.listenExit ? gone->addEventListener(Event::EXIT_FRAME, [&](Event&) {}) : 0;
            if (c.stopExit) gone->removeEventListener(Event::EXIT_FRAME, exit);
            if (c.stopEnter) gone->removeEventListener(Event::ENTER_FRAME, enter);
            if (c.listenEnterAgain)
                gone->addEventListener(Event::ENTER_FRAME, [&](Event&) { calls.push_back(-1); });
        }
        std::vector<std::shared_ptr<Sprite>> fresh;
        for (int i = 0; i < 8; ++i) {
            fresh.push_back(std::make_shared<Sprite>());
            fresh.back()->addEventListener(Event::ENTER_FRAME, [&calls, i](Event&) { calls.push_back(i); });
            fresh.back()->addEventListener(Event::EXIT_FRAME, [](Event&) {});
        }
        Event tick(Event::ENTER_FRAME);
        DisplayObject::broadcast(tick);
        EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

// A broadcast reaches the listening nodes in the order they first listened, however many stopped
// on the way (the list's holes closed) or came back (at the end); each listener sees its own node
// as the target, and one that stops the event stops it for its own node only.
TEST_F(Tree, ABroadcastReachesEachListenerInTheOrderItFirstListened) {
    struct Case {
        const char* what;
        std::vector<int> stop, back;
    };
    std::vector<int> odd, most;
    for (int i = 1; i < 40; i += 2)
        odd.push_back(i);
    for (int i = 0; i < 37; ++i)
        most.push_back(i);
    const Case cases[] = {
        {"all listening", {}, {}},
        {"every odd one stopped", odd, {}},
        {"all but three stopped, two back", most, {30, 4}},
        {"one stopped and back", {5}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<Sprite>> nodes;
        std::vector<platform::events::ListenerId> ids;
        std::vector<int> heard;
        int wrongTarget = 0;
        const auto listen = [&](int i) {
            return nodes[std::size_t(i)]->addEventListener(Event::ENTER_FRAME, [&, i](Event& e) {
                heard.push_back(i);
                if (e.target() != nodes[std::size_t(i)].get() ||
                    e.eventPhase() != platform::events::EventPhase::AtTarget)
                    ++wrongTarget;
                e.stopImmediatePropagation();
            });
        };
        for (int i = 0; i < 40; ++i) {
            nodes.push_back(std::make_shared<Sprite>());
            ids.push_back(listen(i));
        }
        std::vector<int> expected;
        for (int i = 0; i < 40; ++i)
            if (std::find(c.stop.begin(), c.stop.end(), i) == c.stop.end()) expected.push_back(i);
        for (int i : c.stop)
            nodes[std::size_t(i)]->removeEventListener(Event::ENTER_FRAME, ids[std::size_t(i)]);
        for (int i : c.back) {
            listen(i);
            expected.push_back(i);
        }
        for (int round = 0; round < 2; ++round) {
            heard.clear();
            Event tick(Event::ENTER_FRAME);
            DisplayObject::broadcast(tick);
            EXPECT_EQ(heard, expected);
            EXPECT_EQ(wrongTarget, 0);
        }
    }
}

// A listener that changes who listens while a broadcast runs: the broadcast goes on over the nodes
// listed when it began, each reached with the listeners it has then; a node that begins listening,
// or listens again, waits for the next broadcast and is listed last. Node 2 acts in the first round.
TEST_F(Tree, ListeningChangedDuringABroadcastTakesEffectInTheNextOne) {
    struct Nodes {
        std::vector<std::shared_ptr<Sprite>> at;
        std::vector<platform::events::ListenerId> ids;
        std::vector<std::string>* heard = nullptr;
        platform::events::ListenerId listen(std::size_t i, const std::string& as) {
            return at[i]->addEventListener(Event::ENTER_FRAME, [this, as](Event&) { heard->push_back(as); });
        }
        void again(std::size_t i) {
            at[i]->removeEventListener(Event::ENTER_FRAME, ids[i]);
            ids[i] = listen(i, std::to_string(i));
        }
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&)> act;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"nothing changes", [](Nodes&) {}, {"0", "1", "2", "3", "4"}, {"0", "1", "2", "3", "4"}},
        {"a new node listens",
         [](Nodes& n) {
             n.at.push_back(std::make_shared<Sprite>());
             n.ids.push_back(n.listen(5, "5"));
         },
         {"0", "1", "2", "3", "4"},
         {"0", "1", "2", "3", "4", "5"}},
        {"a later node stops",
         [](Nodes& n) { n.at[3]->removeEventListener(Event::ENTER_FRAME, n.ids[3]); },
         {"0", "1", "2", "4"},
         {"0", "1", "2", "4"}},
        {"an earlier node stops",
         [](Nodes& n) { n.at[0]->removeEventListener(Event::ENTER_FRAME, n.ids[0]); },
         {"0", "1", "2", "3", "4"},
         {"1", "2", "3", "4"}},
        {"itself stops",
         [](Nodes& n) { n.at[2]->removeEventListener(Event::ENTER_FRAME, n.ids[2]); },
         {"0", "1", "2", "3", "4"},
         {"0", "1", "3", "4"}},
        {"a later node stops and listens again",
         [](Nodes& n) { n.again(3); },
         {"0", "1", "2", "3", "4"},
         {"0", "1", "2", "4", "3"}},
        {"an earlier node stops and listens again",
         [](Nodes& n) { n.again(1); },
         {"0", "1", "2", "3", "4"},
         {"0", "2", "3", "4", "1"}},
        {"a later node adds a second listener",
         [](Nodes& n) { n.listen(3, "3b"); },
         {"0", "1", "2", "3", "3b", "4"},
         {"0", "1", "2", "3", "3b", "4"}},
        {"itself adds a second listener",
         [](Nodes& n) { n.listen(2, "2b"); },
         {"0", "1", "2", "3", "4"},
         {"0", "1", "2", "2b", "3", "4"}},
        {"a later node goes", [](Nodes& n) { n.at[3].reset(); }, {"0", "1", "2", "4"}, {"0", "1", "2", "4"}},
        {"every node stops",
         [](Nodes& n) {
             for (std::size_t i = 0; i < n.at.size(); ++i)
                 n.at[i]->removeEventListener(Event::ENTER_FRAME, n.ids[i]);
         },
         {"0", "1", "2"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> heard;
        Nodes n;
        n.heard = &heard;
        bool acted = false;
        for (std::size_t i = 0; i < 5; ++i) {
            n.at.push_back(std::make_shared<Sprite>());
            n.ids.push_back(n.at[i]->addEventListener(Event::ENTER_FRAME, [&, i](Event&) {
                heard.push_back(std::to_string(i));
                if (i == 2 && !acted) {
                    acted = true;
                    c.act(n);
                }
            }));
        }
        Event tick(Event::ENTER_FRAME);
        DisplayObject::broadcast(tick);
        EXPECT_EQ(heard, c.first);
        heard.clear();
        DisplayObject::broadcast(tick);
        EXPECT_EQ(heard, c.second);
    }
}

TEST_F(Tree, ObjectsUnderAPointInDepthOrder) {
    auto panel = box(0, 0, 100, 100, "panel");
    auto inner = box(10, 10, 20, 20, "inner");
    panel->addChild(inner);
    auto hidden = box(0, 0, 100, 100, "hidden");
    hidden->setVisible(false);
    stage->addChild(panel);
    stage->addChild(hidden);
    stage->addChild(box(50, 50, 10, 10, "elsewhere"));
    std::vector<std::string> names;
    for (auto& n : stage->getObjectsUnderPoint({15, 15}))
        names.push_back(n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "inner"}));
}

TEST_F(Tree, BitmapDataSharedBetweenBitmaps) {
    auto data = BitmapData::create(4, 2, true, 0x80112233);
    auto a = std::make_shared<Bitmap>(data), b = std::make_shared<Bitmap>(data);
    data->setPixel32(1, 1, 0xff00ff00);
    EXPECT_EQ(b->bitmapData()->getPixel32(1, 1), 0xff00ff00u);
    EXPECT_DOUBLE_EQ(a->width(), 4);
    data->dispose();
    EXPECT_DOUBLE_EQ(a->width(), 0);
    EXPECT_EQ(data->getPixel32(0, 0), 0u);
}

TEST_F(Tree, OrderChildrenPutsTheListedFirstAndKeepsTheRestInTheirOrder) {
    struct Case {
        std::vector<std::string> listed;
        std::string expected;
    };
    // Children a b c d e; "x" is no child of the node.
    const Case cases[] = {
        {{}, "abcde"},
        {{"e", "c"}, "ecabd"},
        {{"d", "b", "d", "x", "a"}, "dbace"},  // twice listed keeps its first place
        {{"e", "d", "c", "b", "a"}, "edcba"},
        {{"x"}, "abcde"},
    };
    for (const auto& c : cases) {
        auto node = std::make_shared<Sprite>();
        auto stray = box(0, 0, 1, 1, "x");
        stage->addChild(node);
        std::vector<std::string> events;
        for (const char* n : {"a", "b", "c", "d", "e"}) {
            auto k = node->addChild(box(0, 0, 1, 1, n));
            for (const char* t :
                 {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
                k->addEventListener(t, [&events](Event& e) { events.push_back(e.type()); });
        }
        std::vector<const DisplayObject*> listed;
        for (const auto& name : c.listed)
            listed.push_back(name == "x" ? stray.get() : node->getChildByName(name).get());
        node->orderChildren(listed);
        std::string order;
        for (const auto& k : node->children()) {
            order += k->name();
            EXPECT_EQ(k->parent(), node.get());
        }
        EXPECT_EQ(order, c.expected) << c.expected;
        EXPECT_TRUE(events.empty()) << c.expected;  // a reorder, as with setChildIndex
        stage->removeChild(node.get());
    }
}

namespace {
using Nodes = std::map<std::string, std::shared_ptr<DisplayObjectContainer>>;
using Log = std::function<void(Event&)>;

// stage > top > (mid > (leaf1, leaf2)), side; each by its name, the stage as "stage".
Nodes stageTree() {
    auto holder = std::make_shared<Stage>(8, 8);
    holder->setName("stage");
    Nodes n{{"stage", holder}};
    for (const char* name : {"top", "mid", "leaf1", "leaf2", "side"})
        n[name] = box(0, 0, 1, 1, name);
    n["top"]->addChild(n["mid"]);
    n["mid"]->addChild(n["leaf1"]);
    n["mid"]->addChild(n["leaf2"]);
    n["top"]->addChild(n["side"]);
    holder->addChild(n["top"]);
    return n;
}

// The top off the stage: alone, or with all of the stage's children at once.
void takeOffTheTop(Nodes& n, bool all) {
    if (all)
        n["stage"]->removeChildren();
    else
        n["stage"]->removeChild(n["top"].get());
}

// Writes each event heard as "type current@target".
Log logInto(std::vector<std::string>& log) {
    return [&log](Event& e) {
        const auto* cur = dynamic_cast<DisplayObject*>(e.currentTarget());
        const auto* target = dynamic_cast<DisplayObject*>(e.target());
        log.push_back(e.type() + " " + cur->name() + "@" + target->name());
    };
}
}  // namespace

// Joining and leaving the stage reach the same listeners, in the same order, wherever they listen:
// on the node, in the capture phase above it, on a node that moved, or added while the event runs.
TEST_F(Tree, StageEventsReachEveryListenerWhereverItListens) {
    constexpr const char* kTypes[] = {Event::REMOVED_FROM_STAGE, Event::ADDED_TO_STAGE};
    const auto on = [&](const char* node, bool capture = false) {
        return [=](Nodes& n, const Log& log) {
            for (const char* t : kTypes)
                n[node]->addEventListener(t, log, capture);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&, const Log&)> listen;
        std::vector<std::string> expected;  // current@target, for each of the two events
    };
    const Case cases[] = {
        {"a leaf", on("leaf2"), {"leaf2@leaf2"}},
        {"the top", on("top"), {"top@top"}},
        {"an inner node", on("mid"), {"mid@mid"}},
        {"capture at the top", on("top", true), {"top@mid", "top@leaf1", "top@leaf2", "top@side"}},
        {"capture on the stage",
         on("stage", true),
         {"stage@top", "stage@mid", "stage@leaf1", "stage@leaf2", "stage@side"}},
        {"a leaf moved under another parent",
         [&](Nodes& n, const Log& log) {
             on("leaf1")(n, log);
             n["side"]->addChild(n["leaf1"]);
         },
         {"leaf1@leaf1"}},
        {"a listener taken off again",
         [&](Nodes& n, const Log& log) {
             for (const char* t : kTypes)
                 n["leaf1"]->removeEventListener(t, n["leaf1"]->addEventListener(t, log));
             on("side")(n, log);
         },
         {"side@side"}},
        {"one added by a listener to a node still to come",
         [&](Nodes& n, const Log& log) {
             for (const char* t : kTypes)
                 n["leaf1"]->addEventListener(t, [log, side = n["side"], t, added = false](Event& e) mutable {
                     log(e);
                     if (!added) side->addEventListener(t, log);
                     added = true;
                 });
         },
         {"leaf1@leaf1", "side@side"}},
    };
    // Taken off alone, or with all of the stage's children at once.
    for (const bool all : {false, true})
        for (const auto& c : cases) {
            Nodes n = stageTree();
            std::vector<std::string> log;
            c.listen(n, logInto(log));
            log.clear();  // a move on the stage leaves and joins it: not what is looked at here
            takeOffTheTop(n, all);
            n["stage"]->addChild(n["top"]);
            std::vector<std::string> expected;
            for (const char* t : kTypes)
                for (const auto& e : c.expected)
                    expected.push_back(std::string(t) + " " + e);
            EXPECT_EQ(log, expected) << c.what << (all ? " (all children)" : "");
        }
}

// A listener run during a stage walk may listen anew, stop listening or move nodes: the nodes
// the walk reaches after it hear what they would have heard had the walk looked everything up
// again at each node (what is known of the ancestors holds only until a listener runs).
TEST_F(Tree, StageEventsFollowWhatListenersChangeDuringTheWalk) {
    static constexpr const char* kTypes[] = {Event::REMOVED_FROM_STAGE, Event::ADDED_TO_STAGE};
    // The listener runs its change once, at the first event it hears.
    const auto onceAt = [](Nodes& n, const Log& log, const char* node,
                           std::function<void(Nodes&, const char*)> change) {
        for (const char* t : kTypes)
            n[node]->addEventListener(t, [&n, log, t, change, done = false](Event& e) mutable {
                log(e);
                if (!done) change(n, t);
                done = true;
            });
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&, const Log&)> listen;
        std::vector<std::string> removed, added;  // type and current@target, in order
    };
    const auto r = [](const char* s) { return std::string(Event::REMOVED_FROM_STAGE) + " " + s; };
    const auto a = [](const char* s) { return std::string(Event::ADDED_TO_STAGE) + " " + s; };
    const Case cases[] = {
        {"a capture listener added above by a leaf's listener",
         [&](Nodes& n, const Log& log) {
             onceAt(n, log, "leaf1",
                    [log](Nodes& m, const char* t) { m["top"]->addEventListener(t, log, true); });
         },
         {r("leaf1@leaf1"), r("top@leaf2"), r("top@side")},
         {a("leaf1@leaf1"), a("top@leaf2"), a("top@side")}},
        {"a capture listener above taken off by a leaf's listener",
         [&](Nodes& n, const Log& log) {
             for (const char* t : kTypes) {
                 const auto id = n["top"]->addEventListener(t, log, true);
                 n["leaf1"]->addEventListener(t, [&n, log, t, id](Event& e) {
                     log(e);
                     n["top"]->removeEventListener(t, id, true);
                 });
                 n["leaf2"]->addEventListener(t, log);
             }
         },
         {r("top@mid"), r("top@leaf1"), r("leaf1@leaf1"), r("leaf2@leaf2")},
         {a("top@mid"), a("top@leaf1"), a("leaf1@leaf1"), a("leaf2@leaf2")}},
        {"a child given a listener by its parent's",
         [&](Nodes& n, const Log& log) {
             onceAt(n, log, "mid", [log](Nodes& m, const char* t) { m["leaf1"]->addEventListener(t, log); });
         },
         {r("mid@mid"), r("leaf1@leaf1")},
         {a("mid@mid"), a("leaf1@leaf1")}},
        {"a leaf moved under a capturing node still to come",
         [&](Nodes& n, const Log& log) {
             for (const char* t : kTypes)
                 n["side"]->addEventListener(t, log, true);
             onceAt(n, log, "leaf1", [](Nodes& m, const char*) { m["side"]->addChild(m["leaf2"]); });
         },
         {r("leaf1@leaf1"), a("side@leaf2"), r("side@leaf2")},
         {a("leaf1@leaf1"), a("side@leaf2")}},
    };
    for (const bool all : {false, true})
        for (const auto& c : cases) {
            Nodes n = stageTree();
            std::vector<std::string> log;
            c.listen(n, logInto(log));
            takeOffTheTop(n, all);
            EXPECT_EQ(log, c.removed) << c.what << (all ? " (all children)" : "");
            log.clear();
            n["stage"]->addChild(n["top"]);
            EXPECT_EQ(log, c.added) << c.what << (all ? " (all children)" : "");
        }
}

namespace {

// Who listens where, the node an event starts at, and what is heard, for "removed" and "added"
// alike: stage > top > (mid > leaf), side.
struct PathListen {
    const char* node;
    bool capture;
};
struct PathCase {
    const char* what;
    std::vector<PathListen> listen;
    const char* node;                   // taken off or put back under its parent
    std::vector<std::string> expected;  // current@target phase
};
const std::vector<PathCase>& pathCases() {
    static const std::vector<PathCase> cases = {
        {"nobody listens", {}, "mid", {}},
        {"only a sibling and a node below", {{"side", false}, {"leaf", false}, {"leaf", true}}, "mid", {}},
        {"the node itself", {{"mid", false}}, "mid", {"mid@mid 2"}},
        {"bubbling to the top and the stage",
         {{"stage", false}, {"top", false}},
         "mid",
         {"top@mid 3", "stage@mid 3"}},
        {"capture above, the node, and bubbling",
         {{"top", false}, {"mid", false}, {"stage", true}},
         "mid",
         {"stage@mid 1", "mid@mid 2", "top@mid 3"}},
        {"a leaf off the stage, its parent listening", {{"mid", false}}, "leaf", {"mid@leaf 3"}},
    };
    return cases;
}
using PathNodes = std::map<std::string, std::shared_ptr<DisplayObjectContainer>>;
// The tree on a stage of its own; the leaf's case stays off the stage.
PathNodes pathTree(const PathCase& c) {
    auto holder = std::make_shared<Stage>(8, 8);
    holder->setName("stage");
    PathNodes n{{"stage", holder}};
    for (const char* name : {"top", "mid", "leaf", "side"})
        n[name] = box(0, 0, 1, 1, name);
    n["mid"]->addChild(n["leaf"]);
    n["top"]->addChild(n["mid"]);
    n["top"]->addChild(n["side"]);
    if (std::string(c.node) != "leaf") holder->addChild(n["top"]);
    return n;
}
std::function<void(Event&)> logPhases(std::vector<std::string>& log) {
    return [&log](Event& e) {
        const auto* cur = dynamic_cast<DisplayObject*>(e.currentTarget());
        const auto* target = dynamic_cast<DisplayObject*>(e.target());
        log.push_back(cur->name() + "@" + target->name() + " " +
                      std::to_string(static_cast<int>(e.eventPhase())));
    };
}

}  // namespace

// "removed" reaches the same listeners in the same order whether removals nobody hears are passed
// over or not: capture above, the node itself, bubbling up; never a sibling or a node below.
TEST_F(Tree, RemovedReachesEveryListenerOnTheWayUp) {
    for (const bool skip : {true, false}) {
        setUnheardRemovalSkipped(skip);
        for (const auto& c : pathCases()) {
            PathNodes n = pathTree(c);
            std::vector<std::string> log;
            for (const auto& l : c.listen)
                n[l.node]->addEventListener(Event::REMOVED, logPhases(log), l.capture);
            // Taken off alone, then as a range of one child.
            for (const bool range : {false, true}) {
                log.clear();
                auto& removed = *n[c.node];
                auto* parent = removed.parent();
                ASSERT_NE(parent, nullptr) << c.what;
                const int at = parent->getChildIndex(&removed);
                if (range)
                    parent->removeChildren(at, at);
                else
                    EXPECT_NE(parent->removeChild(&removed), nullptr) << c.what;
                EXPECT_EQ(removed.parent(), nullptr) << c.what;
                EXPECT_EQ(log, c.expected)
                    << c.what << (skip ? "" : " (every removal dispatched)") << (range ? " (range)" : "");
                parent->addChildAt(n[c.node], at);
                EXPECT_EQ(log.size(), c.expected.size()) << "put back: " << c.what;
            }
        }
    }
    setUnheardRemovalSkipped(true);
}

// "added" reaches the same listeners in the same order whether additions nobody hears are passed
// over or not: capture above, the node itself, bubbling up, never a sibling or a node below; once
// the listeners are dropped nobody hears it.
TEST_F(Tree, AddedReachesEveryListenerOnTheWayUp) {
    for (const bool skip : {true, false}) {
        setUnheardAdditionSkipped(skip);
        const std::string how = skip ? "" : " (every addition dispatched)";
        for (const auto& c : pathCases()) {
            PathNodes n = pathTree(c);
            std::vector<std::string> log;
            std::vector<platform::events::ListenerId> ids;
            for (const auto& l : c.listen)
                ids.push_back(n[l.node]->addEventListener(Event::ADDED, logPhases(log), l.capture));
            auto& added = *n[c.node];
            auto* parent = added.parent();
            ASSERT_NE(parent, nullptr) << c.what;
            const int at = parent->getChildIndex(&added);
            parent->removeChild(&added);
            log.clear();
            parent->addChildAt(n[c.node], at);
            EXPECT_EQ(log, c.expected) << c.what << how;
            // At the end of the list as well.
            parent->removeChild(&added);
            log.clear();
            parent->addChild(n[c.node]);
            EXPECT_EQ(log, c.expected) << c.what << " (at the end)" << how;
            // Dropped again: nobody hears the next one.
            for (std::size_t i = 0; i < ids.size(); ++i)
                n[c.listen[i].node]->removeEventListener(Event::ADDED, ids[i], c.listen[i].capture);
            parent->removeChild(&added);
            log.clear();
            parent->addChild(n[c.node]);
            EXPECT_TRUE(log.empty()) << c.what << " (listeners dropped)" << how;
        }
    }
    setUnheardAdditionSkipped(true);
}

// Children nobody hears go leave in one pass: every node below is off the stage, what listens for
// joining the stage is counted out of the parents and joins again with its subtree, the nodes are
// let go unless held, and a kept or listening child sends the removal as ever.
TEST_F(Tree, ChildrenTakenOffTogetherLeaveNothingBehind) {
    auto top = box(0, 0, 1, 1, "top");
    stage->addChild(top);
    std::vector<std::weak_ptr<DisplayObject>> gone;
    std::shared_ptr<Sprite> kept, listening;
    int joined = 0, removedHeard = 0;
    for (int i = 0; i < 4; ++i) {
        auto child = box(i, 0, 1, 1), leaf = box(0, 0, 1, 1);
        child->addChild(leaf);
        top->addChild(child);
        gone.push_back(child);
        gone.push_back(leaf);
        if (i == 1) {
            leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++joined; });
            kept = child;
        }
        if (i == 3) listening = child;
    }
    ASSERT_EQ(stage->stageListenersBelow(true), 1u);
    top->removeChildren(0, 1);
    EXPECT_EQ(top->numChildren(), 2);
    EXPECT_EQ(stage->stageListenersBelow(true), 0u);
    EXPECT_EQ(top->stageListenersBelow(true), 0u);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->stage(), nullptr);
    EXPECT_EQ(kept->getChildAt(0)->stage(), nullptr);
    EXPECT_TRUE(gone[0].expired()) << "the child held by nobody is let go";
    EXPECT_TRUE(gone[1].expired());
    top->addChild(kept);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(stage->stageListenersBelow(true), 1u);

    listening->addEventListener(Event::REMOVED, [&](Event&) { ++removedHeard; });
    top->removeChildren();
    EXPECT_EQ(removedHeard, 1);
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_EQ(stage->stageListenersBelow(true), 0u);
    for (std::size_t i = 4; i < gone.size(); i += 2) {
        if (auto c = gone[i].lock()) {
            EXPECT_EQ(c->stage(), nullptr);
        }
    }
}
