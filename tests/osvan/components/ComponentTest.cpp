/*
 * Checks how a component measures, anchors, disables and tips itself, feeds keyed data to its
 * children, and defers its work to the frame's render pass. The tests share the runtime behind
 * `ui()`, and the fixture gives each test its own `root` box on the main node. The usual path is
 * to change a component, then call `frame()` so that queued calls run, then look at the result;
 * tests that read a value without a frame rely on the read itself doing the work. Whatever a test
 * sets on the stage, on the timer or in a static switch outlives it, so it is taken back before
 * the test ends.
 */
#include "osvan/core/components/Component.h"

#include <gtest/gtest.h>

#include <cmath>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/events/UIEvent.h"
#include "platform/events/MouseEvent.h"

using osvan::core::components::Box;
using osvan::core::components::Component;
using platform::data::Value;
using uitest::frame;
using uitest::ui;

namespace {

// Puts a fresh `root` on the shared main node for each test and takes it off again, so no test
// finds another's components in the tree.
class ComponentFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ui();
        root = Component::create<Box>();
        ui().main->addChild(root);
        // Runs the calls that adding `root` may have queued, so that a test's own counts and
        // events start after them.
        frame();
    }
    void TearDown() override { ui().main->removeChild(root.get()); }
    template <class T = Component>
    std::shared_ptr<T> child(double x = 0, double w = 0) {
        auto c = Component::create<T>();
        c->setX(x);
        // A `w` of 0 means no explicit width at all, so the component goes on measuring its
        // children.
        if (w) c->setWidth(w);
        return c;
    }
    std::shared_ptr<Box> root;
};

}  // namespace

// With no explicit size, the width is the furthest right edge of the visible children and never
// less than 0. Of the three children only the scaled one counts: 5 + 10 * 2 = 25, where the hidden
// one would have given 150.
TEST_F(ComponentFixture, MeasuredSizeCountsVisibleChildrenFromTheOrigin) {
    auto c = Component::create<Component>();
    EXPECT_EQ(c->width(), 0);
    EXPECT_EQ(c->height(), 0);
    c->addChild(child(-20, 10));  // ends at -10: adds nothing
    EXPECT_EQ(c->width(), 0);
    auto hidden = child(100, 50);
    hidden->setVisible(false);
    c->addChild(hidden);
    EXPECT_EQ(c->width(), 0);
    auto scaled = child(5, 10);
    scaled->setScaleX(2);
    c->addChild(scaled);
    EXPECT_EQ(c->width(), 25);
    // An explicit size wins over the measured one.
    c->setWidth(7);
    EXPECT_EQ(c->width(), 7);
}

TEST_F(ComponentFixture, SettingTheSameWidthQueuesNothing) {
    auto c = child(0, 40);
    frame();
    // Read after a frame, so the calls queued by the child's own creation are gone and only those
    // of `setWidth` can change the count.
    const auto before = App::render().pendingCount();
    c->setWidth(40);
    EXPECT_EQ(App::render().pendingCount(), before);
    c->setWidth(41);
    EXPECT_GT(App::render().pendingCount(), before);
}

// Three moves are folded into one event, and the listener may come in the middle of them: what
// matters is that it is there when the pass runs. The event comes after the last move, so a
// handler that reads x sees 3.
TEST_F(ComponentFixture, MovesWithinAFrameSendOneMoveEventToListenersAtThePass) {
    auto c = child();
    root->addChild(c);
    frame();
    int moves = 0;
    c->setX(1);
    c->setX(2);
    c->addEventListener("move", [&](platform::events::Event&) { ++moves; });
    c->setX(3);
    EXPECT_EQ(moves, 0);
    frame();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(c->x(), 3);
}

// A move no one listens for queues no call, yet a listener that comes before the pass the call
// would have run in still gets its "move", and one that comes after a pass gets none; the same
// either way the switch is set.
TEST_F(ComponentFixture, AMoveIsSentToListenersThatCameBeforeItsPassAndToNoOthers) {
    // One sequence of steps and the number of "move" events it must give. An `r` step uses the id
    // kept by the latest `l`, so it must come after one.
    struct Case {
        const char* what;
        // Steps: m moves, l adds the listener, r removes it, p runs a pass (renderAll), f a frame.
        const char* steps;
        int moves;
    };
    // Traced through "mplmf": the first move's pass runs before the listener comes, so that move
    // is lost to it; the second move is still waiting when the frame runs, which makes 1. In
    // "lmrlf" the listener is missing only between passes, so the move still reaches it.
    const Case cases[] = {
        {"a move, then a listener, then the frame", "mlf", 1},
        {"a move, a frame, then a listener", "mflf", 0},
        {"a move, a pass, then a listener", "mplf", 0},
        {"a move, a pass, a listener, a move", "mplmf", 1},
        {"a listener added and taken off before the frame", "mlrf", 0},
        {"a listener taken off and put back before the frame", "lmrlf", 1},
        {"a listener from the start, two frames of moves", "lmfmf", 2},
        {"moves in two frames, the listener in the second", "mfmlf", 1},
        {"a listener after a frame without moves", "fmlff", 1},
    };
    for (const bool queued : {false, true}) {
        // The switch is static and so holds for every component; it is put back to false after the
        // loops, or later tests would run in the other mode.
        Component::setUnheardMovesQueued(queued);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (queued ? ", every move queued" : ""));
            auto kid = child();
            root->addChild(kid);
            frame();
            int moves = 0;
            platform::events::ListenerId id = 0;
            // Grows with each `m`, so that every step is a real change of position and not a
            // repeat of the value already held.
            double x = 0;
            for (const char* step = c.steps; *step; ++step) {
                switch (*step) {
                    case 'm':
                        kid->setX(++x);
                        break;
                    case 'l':
                        id = kid->addEventListener("move", [&](platform::events::Event&) { ++moves; });
                        break;
                    case 'r':
                        kid->removeEventListener("move", id);
                        break;
                    case 'p':
                        // Runs the queue's pass alone, without stepping the harness by a frame.
                        App::render().renderAll();
                        break;
                    case 'f':
                        frame();
                        break;
                }
            }
            EXPECT_EQ(moves, c.moves);
            EXPECT_EQ(kid->x(), x);
            kid->remove();
        }
    }
    Component::setUnheardMovesQueued(false);
}

// Nothing listens for the moves of a bobbing icon, yet the frame's flush still runs as when each
// move queued its call.
TEST_F(ComponentFixture, AMoveNoOneHearsStillHasTheFrameFlushed) {
    auto c = child();
    root->addChild(c);
    frame();
    int completed = 0;
    const auto id = ui().harness.stage().addEventListener("renderCompleted",
                                                          [&](platform::events::Event&) { ++completed; });
    frame();
    // The count after a frame without moves is the base line, so the check below holds whether or
    // not an idle frame sends the event itself.
    const int idle = completed;
    c->setY(5);
    frame();
    EXPECT_EQ(completed, idle + 1);
    // The stage outlives this test and the listener refers to the local `completed`, so it must be
    // taken off here.
    ui().harness.stage().removeEventListener("renderCompleted", id);
}

namespace {
// The anchors to set on a child 50 wide in a parent 101 wide, and the x and width that must come
// of them. `kUnset` is a NaN, which equals nothing, itself included, so the test finds unset
// fields with `std::isnan`.
struct AnchorCase {
    const char* what;
    double centerDivX, centerX, left, right;
    double expectX, expectWidth;
};
}  // namespace

TEST_F(ComponentFixture, HorizontalAnchorsByTheFirstRuleThatApplies) {
    const double u = Component::kUnset;
    // The free space is 101 - 50 = 51. `centerDivX` halves it to a whole 25 and moves by that half
    // for each unit, giving 0, 25 and 50 for -1, 0 and 1, while `centerX` keeps the fraction,
    // 25.5. Left and right together set the width, 101 - 3 - 8 = 90; right alone only moves the
    // child, to 101 - 50 - 11 = 40.
    const AnchorCase cases[] = {
        {"centerDivX 0", 0, u, u, u, 25, 50},
        {"centerX 0", u, 0, u, u, 25.5, 50},
        {"centerDivX 1", 1, u, u, u, 50, 50},
        {"centerDivX -1", -1, u, u, u, 0, 50},
        {"centerDivX wins over the others", 0, 10, 3, 4, 25, 50},
        {"left and right stretch", u, u, 3, 8, 3, 90},
        {"right alone", u, u, u, 11, 40, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = Component::create<Box>();
        parent->setSize(101, 60);
        root->addChild(parent);
        auto kid = child(0, 50);
        parent->addChild(kid);
        if (!std::isnan(c.centerDivX)) kid->setCenterDivX(c.centerDivX);
        if (!std::isnan(c.centerX)) kid->setCenterX(c.centerX);
        if (!std::isnan(c.left)) kid->setLeft(c.left);
        if (!std::isnan(c.right)) kid->setRight(c.right);
        // Reading x runs the pending anchoring at once.
        EXPECT_EQ(kid->x(), c.expectX);
        // Read after x on purpose: the stretched width comes from the anchoring that reading x has
        // just run.
        EXPECT_EQ(kid->width(), c.expectWidth);
        root->removeChild(parent.get());
    }
}

TEST_F(ComponentFixture, OddNegativeFreeSpaceHalvesDownwardAndVerticalAnchorsMirror) {
    auto parent = Component::create<Box>();
    parent->setSize(101, 49);
    root->addChild(parent);
    auto kid = child(0, 50);
    kid->setHeight(50);
    parent->addChild(kid);
    // Halving towards zero would give 0 here; the shift rounds down, so a child one pixel too
    // large stands at -1.
    kid->setCenterDivY(0);  // (49 - 50) >> 1 = -1
    EXPECT_EQ(kid->y(), -1);
    kid->setTop(2);
    kid->setBottom(7);
    // Centring wins over top and bottom, so it has to be unset before those two take effect. Then
    // the height is stretched to 49 - 2 - 7 = 40.
    kid->setCenterDivY(Component::kUnset);
    EXPECT_EQ(kid->y(), 2);
    EXPECT_EQ(kid->height(), 40);
}

TEST_F(ComponentFixture, AParentOfNoWidthMeansTheAdaptSize) {
    auto parent = Component::create<Box>();
    parent->setSize(0, 30);  // a height, yet both sizes become the adapt size
    root->addChild(parent);
    auto kid = child(0, 80);
    kid->setHeight(20);
    parent->addChild(kid);
    // The parent's own height of 30 would put the child at y 10 with `bottom` 0; the expected 700
    // shows that a missing width replaces the height as well.
    kid->setRight(0);
    kid->setBottom(0);
    EXPECT_EQ(kid->x(), 1280 - 80);
    EXPECT_EQ(kid->y(), 720 - 20);
}

TEST_F(ComponentFixture, AnchoredChildrenFollowTheirParentsResize) {
    auto parent = Component::create<Box>();
    parent->setSize(200, 100);
    root->addChild(parent);
    auto kid = child(0, 20);
    // Set while the child has no parent yet: the anchor is kept and takes effect once the child is
    // added, at 200 - 20 = 180.
    kid->setRight(0);
    parent->addChild(kid);
    frame();
    EXPECT_EQ(kid->x(), 180);
    parent->setWidth(300);
    frame();  // the parent's resize notice queues the child's anchoring
    frame();
    EXPECT_EQ(kid->x(), 280);
    // Removed, it no longer follows.
    parent->removeChild(kid.get());
    parent->setWidth(400);
    frame();
    EXPECT_EQ(kid->x(), 280);
}

// Disabling turns both input flags off and halves the colours. Enabling brings `mouseChildren`
// back to what each component had before, which is on for a box and off for a plain component.
TEST_F(ComponentFixture, EnablingGivesChildrenBackOnlyTheInputTheyWereMeantToHave) {
    auto box = Component::create<Box>();
    auto plain = Component::create<Component>();
    for (Component* c : {static_cast<Component*>(box.get()), plain.get()}) {
        c->setDisabled(true);
        EXPECT_FALSE(c->mouseEnabled());
        EXPECT_FALSE(c->mouseChildren());
        EXPECT_EQ(c->colorTransform().redMultiplier, 0.5);
        c->setDisabled(false);
        EXPECT_TRUE(c->colorTransform().isIdentity());
    }
    EXPECT_TRUE(box->mouseChildren());
    EXPECT_FALSE(plain->mouseChildren());
}

TEST_F(ComponentFixture, TooltipListensOnlyForATipThatCountsAsTrue) {
    auto c = child();
    // An empty text counts as no tip, just like the empty `std::any` further down.
    c->setToolTip(std::string());
    EXPECT_FALSE(c->hasEventListener(platform::events::MouseEvent::ROLL_OVER));
    c->setToolTip(std::string("hello"));
    // The same tip a second time must not add a second listener, since the single clearing at the
    // end has to leave none.
    c->setToolTip(std::string("hello"));
    EXPECT_TRUE(c->hasEventListener(platform::events::MouseEvent::ROLL_OVER));
    std::string shown;
    root->addChild(c);
    root->addEventListener(osvan::core::events::UIEvent::SHOW_TIP, [&](platform::events::Event& e) {
        // The cast relies on `SHOW_TIP` being sent as a `UIEvent`, and `any_cast` throws if its
        // data is not a `std::string`.
        shown = std::any_cast<std::string>(static_cast<osvan::core::events::UIEvent&>(e).data);
    });
    c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::ROLL_OVER, false));
    EXPECT_EQ(shown, "hello");  // bubbled up to the box
    c->setToolTip(std::any());
    EXPECT_FALSE(c->hasEventListener(platform::events::MouseEvent::ROLL_OVER));
}

TEST_F(ComponentFixture, KeyedDataGoesToNamedChildrenThenToProperties) {
    auto box = Component::create<Box>();
    auto named = Component::create<Component>();
    named->setName("label");
    box->addChild(named);
    // Each key is tried as a child's name first and as a property after that. "label" reaches the
    // child, "x" is turned from text into the number 12, and "nothing" fits neither and is passed
    // over without stopping the rest.
    box->setDataSource(Value::object({{"label", Value("text")}, {"x", Value("12")}, {"nothing", Value(1)}}));
    EXPECT_EQ(named->dataSource().asString(), "text");
    EXPECT_EQ(box->x(), 12);
    EXPECT_TRUE(box->dataSource().isObject());
    // A plain component assigns keys to its own properties; a text "true" stays a text.
    auto plain = Component::create<Component>();
    plain->setDataSource(Value::object({{"width", Value(30)}, {"tag", Value("true")}}));
    EXPECT_EQ(plain->width(), 30);
    EXPECT_TRUE(plain->tag().isString());
}

TEST_F(ComponentFixture, RemoveAllChildKeepsTheGivenChildInItsPlace) {
    auto box = Component::create<Box>();
    // Holds the children after the box has let go of them, so that two of them can be inserted
    // again below.
    std::shared_ptr<Component> kids[4];
    for (auto& k : kids) {
        k = Component::create<Component>();
        box->addChild(k);
    }
    box->removeAllChild(kids[2].get());
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0), kids[2]);
    // Inserting below the kept child gives 0, 2 and inserting above the first then gives 0, 1, 2,
    // so the kept child ends at index 2.
    box->insertBelow(kids[0], kids[2].get());
    box->insertAbove(kids[1], kids[0].get());
    EXPECT_EQ(box->getChildIndex(kids[0].get()), 0);
    EXPECT_EQ(box->getChildIndex(kids[1].get()), 1);
    EXPECT_EQ(box->getChildIndex(kids[2].get()), 2);
}

TEST_F(ComponentFixture, AddingAChildSendsResizeOnlyWhenTheComponentHasAParent) {
    auto c = Component::create<Component>();
    int resizes = 0;
    c->addEventListener(platform::events::Event::RESIZE, [&](platform::events::Event&) { ++resizes; });
    c->addChild(Component::create<Component>());
    EXPECT_EQ(resizes, 0);
    // Giving the component a parent sends it no resize of its own, as the later total of 1 shows.
    // The parent's listener is added only after this, so it counts the second child alone.
    root->addChild(c);
    int parentResizes = 0;
    root->addEventListener(platform::events::Event::RESIZE,
                           [&](platform::events::Event&) { ++parentResizes; });
    c->addChild(Component::create<Component>());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(parentResizes, 1);
}

namespace {
// Records the order of its construction steps.
struct Hooked : Component {
    std::vector<std::string> steps;
    // Shows when the hooks run: "pre 7" can only be recorded once the derived object is fully
    // built. Called from a base constructor, the override would not be reached at all.
    int initial = 7;
    void preinitialize() override { steps.push_back("pre " + std::to_string(initial)); }
    void createChildren() override { steps.push_back("children"); }
    void initialize() override { steps.push_back("init"); }
    void constructed() override { steps.push_back("rest"); }
};
}  // namespace

TEST_F(ComponentFixture, HooksRunAfterFieldsHoldTheirInitialValues) {
    auto h = Component::create<Hooked>();
    EXPECT_EQ(h->steps, (std::vector<std::string>{"pre 7", "children", "init", "rest"}));
}

namespace {
// Counts its timer runs and deferred calls through a counter that outlives it.
struct Ticking : Component {
    // Points to a counter in the test, so that a call arriving after the component is gone could
    // still be seen.
    int* runs = nullptr;
    void count() { ++*runs; }
    void later() { callLater(&Ticking::count); }
};
}  // namespace

TEST_F(ComponentFixture, ADestroyedComponentLeavesNoTimerJobOrDeferredCallBehind) {
    using osvan::core::managers::TimerManager;
    int runs = 0;
    auto c = Component::create<Ticking>();
    c->runs = &runs;
    // Kept past the component's end only to build the timer key; it must not be used to reach the
    // object.
    Ticking* raw = c.get();
    const int jobsBefore = App::timer().count();
    App::timer().doLoop(10, raw, &Ticking::count);
    App::timer().doFrameOnce(1, raw, &Ticking::count, false);
    c->later();
    ASSERT_EQ(App::timer().count(), jobsBefore + 2);
    // Drops the only owner, since the component was never added to the tree. Its destruction has
    // to take its jobs and its deferred call along.
    c.reset();
    EXPECT_EQ(App::timer().count(), jobsBefore);
    EXPECT_FALSE(App::timer().has(TimerManager::Key::of(raw, &Ticking::count)));
    frame();
    // Two frames give the one-frame job and the deferred call time to run, had either been left
    // behind.
    frame();
    EXPECT_EQ(runs, 0);
}

// Whoever calls the display tree's own setters (a tween, a layout box, the tree itself) reaches
// the component's work: the calls below all go through base references.
TEST_F(ComponentFixture, ATweenedImageOrClipSendsMove) {
    std::vector<std::shared_ptr<Component>> made = {Component::create<osvan::core::components::Image>(),
                                                    Component::create<osvan::core::components::Clip>()};
    for (const auto& c : made) {
        root->addChild(c);
        frame();
        int moves = 0;
        c->addEventListener("move", [&](platform::events::Event&) { ++moves; });
        App::tween().to(c, 0.1, {{{"x", 40}, {"y", 20}}, 0, {}});
        // Advances well past the tween's 0.1 seconds, so x has reached its end value. The number
        // of moves depends on the frames passed on the way, hence at least one.
        ui().harness.advance(200);
        EXPECT_DOUBLE_EQ(c->x(), 40);
        EXPECT_GE(moves, 1);
        c->remove();
    }
}

TEST_F(ComponentFixture, ScaleAndChildrenSetThroughTheTreeReachTheComponent) {
    auto c = child();
    root->addChild(c);
    frame();
    int resizes = 0;
    c->addEventListener(platform::events::Event::RESIZE, [&](platform::events::Event&) { ++resizes; });
    // Calls through the base reference reach the component's own setters only as long as these are
    // virtual overrides; a setter that merely hid the base one would be skipped here.
    platform::display::DisplayObjectContainer& node = *c;
    node.setScaleX(2);
    frame();
    EXPECT_EQ(resizes, 1);  // changeSize ran at the pass
    node.addChild(Component::create<Component>());
    // No frame in between: a new child sends its resize at once, while a change of scale waits for
    // the pass.
    EXPECT_EQ(resizes, 2);
    // The double-click flag goes to the children, and to a child added while it is on.
    node.setDoubleClickEnabled(true);
    EXPECT_TRUE(node.getChildAt(0)->doubleClickEnabled());
    auto late = Component::create<Component>();
    node.addChildAt(late, 0);
    EXPECT_TRUE(late->doubleClickEnabled());
    // Measuring counts a component child by its size times its scale.
    late->setWidth(10);
    late->setX(3);
    static_cast<platform::display::DisplayObject&>(*late).setScaleX(3);
    // 3 + 10 * 3 = 33; the other child has no size and stands at 0, so it adds nothing.
    EXPECT_EQ(c->measureWidth(), 33);
}

TEST_F(ComponentFixture, TheMouseChildrenWishSetThroughTheTreeSurvivesDisabling) {
    auto c = child();
    // A plain component starts with this flag off, so finding it on after enabling proves that the
    // wish was recorded on this path too.
    static_cast<platform::display::DisplayObjectContainer&>(*c).setMouseChildren(true);
    c->setDisabled(true);
    EXPECT_FALSE(c->mouseChildren());
    c->setDisabled(false);
    EXPECT_TRUE(c->mouseChildren());
}

TEST_F(ComponentFixture, ReadingThePositionThroughTheTreeRunsThePendingAnchoring) {
    auto c = child(0, 50);
    root->setWidth(300);
    root->addChild(c);
    c->setRight(10);
    const platform::display::DisplayObject& node = *c;
    // 300 - 50 - 10 = 240, with no frame run since the anchor was set: the getter itself has to
    // finish the anchoring, also when called through the base.
    EXPECT_EQ(node.x(), 240);
}

TEST_F(ComponentFixture, AButtonBoxKeepsEveryChildInItsContentWhoeverAsks) {
    using osvan::core::components::ButtonBox;
    using osvan::core::components::Label;
    auto bb = Component::create<ButtonBox>();
    auto lbl = Component::create<Label>();
    lbl->setName("lbl");
    // Through the `Box` reference, adding, finding, counting and removing must all go to the inner
    // content box. If one of them worked on the outer box instead, indexes and counts would no
    // longer agree.
    Box& box = *bb;
    box.addChild(lbl);
    EXPECT_EQ(lbl->parent(), bb->content().get());
    EXPECT_EQ(box.getChildByName("lbl"), lbl);
    EXPECT_EQ(box.numChildren(), 1);
    EXPECT_EQ(box.getChildIndex(lbl.get()), 0);
    box.setDataSource(Value::object({{"lbl", Value("hello")}}));
    EXPECT_EQ(lbl->text(), "hello");
    box.removeAllChild();
    EXPECT_EQ(bb->content()->numChildren(), 0);
    // `children()` shows the button box's own list, where `numChildren()` answers for the content.
    // Clearing must not remove the content box, which later children go into.
    EXPECT_EQ(bb->children().size(), 1u);  // the content box itself stays
}
