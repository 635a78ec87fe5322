// Scroll bars, sliders and the virtual list, driven by the harness's touches on a stage-scale
// container.
#include <gtest/gtest.h>

#include <cmath>

#include <pugixml.hpp>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Slider.h"
#include "osvan/core/components/VScrollBar.h"
#include "osvan/core/components/View.h"
#include "osvan/core/events/DragEvent.h"
#include "platform/events/MouseEvent.h"
#include "support/ProjectResources.h"

using namespace osvan::core::components;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {

// Returns a factory and not a cell: the list calls it once for each cell it needs, and each call
// gives a new Box. The size is captured by value because the factory runs after this function has
// returned.
List::CellFactory cellOf(double w, double h) {
    return [w, h] {
        auto b = Component::create<Box>();
        b->setSize(w, h);
        b->graphics().beginFill(0x336699);
        b->graphics().drawRect(0, 0, w, h);
        b->graphics().endFill();
        auto l = Component::create<Label>();
        // The child's name is the key by which an item reaches it: an item's "name" field ends up
        // as this label's text.
        l->setName("name");
        b->addChild(l);
        return b;
    };
}

// Item i carries its own index as text, so a test can tell from a cell's data which item it shows.
// Zero gives an empty array.
platform::data::ValueArray items(int n) {
    platform::data::ValueArray v;
    for (int i = 0; i < n; ++i)
        v.push_back(Value::object({{"name", Value(std::to_string(i))}}));
    return v;
}

// Gives each test an empty host sprite on the shared stage. Time stands still unless a test calls
// step, advance or uitest::frame, so what a test sees between two calls does not depend on the
// speed of the machine.
class ScrollListTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
    void SetUp() override {
        host = std::make_shared<platform::display::Sprite>();
        uitest::ui().harness.stage().addChild(host);
    }
    void TearDown() override {
        uitest::ui().harness.advance(11000);  // lets any throw end
        // The stage outlives the test; a host left on it would still lie under the next test's
        // touches.
        uitest::ui().harness.stage().removeChild(host.get());
    }
    // The list of the examples: one column of 100 px cells 10 apart, four rows in a 430 px window.
    std::shared_ptr<List> column(int count) {
        // The numbers most tests build on: a line takes 100 + 10 = 110 px, so value v puts line v
        // / 110 at the top. Twenty items are 20 * 100 + 19 * 10 = 2190 px high, which leaves a
        // range of 2190 - 430 = 1760.
        auto l = Component::create<List>();
        l->setItemRender(cellOf(200, 100));
        l->setRepeatX(1);
        l->setRepeatY(4);
        l->setSpaceY(10);
        l->setHeight(430);
        l->setVScrollBarSkin("");
        // Cells cover x 100 to 300 and line n starts at y 50 + 110 * n, so the touches at x 150
        // land on them.
        l->setPosition(100, 50);
        host->addChild(l);
        l->setArray(items(count));
        return l;
    }
    static auto& h() { return uitest::ui().harness; }
    // Drags by dy on the list at x 150, with a pause of `holdMs` before the release.
    static void dragBy(double y0, double dy, int steps, int holdMs = 0) {
        // One step follows each move, so dy / steps is the travel per frame and sets how fast the
        // finger is at the release: -200 in 2 steps is 100 px a frame and throws the list.
        h().touchBegin(0, 150, y0);
        h().step();
        for (int i = 1; i <= steps; ++i) {
            // Reckoned from y0 each time and not added up, so the last move lands exactly on y0 +
            // dy. For 450, -250 and 5 steps the finger passes 400, 350, 300, 250 and 200.
            h().touchMove(0, 150, y0 + dy * i / steps);
            h().step();
        }
        if (holdMs) {
            h().advance(holdMs);
            // A move to the place where the finger already is: after the pause it reports no
            // travel, so the release comes from a still finger.
            h().touchMove(0, 150, y0 + dy);
        }
        h().touchEnd(0, 150, y0 + dy);
        h().step();
    }
    std::shared_ptr<platform::display::Sprite> host;
};

// The slider is never put on the stage: its value rule works without layout or frames.
TEST_F(ScrollListTest, SliderValueRuleRoundsToTickAndClamps) {
    auto s = Component::create<Slider>();
    s->setSlider(0, 300, 0);
    struct Case {
        double in, stored;
    } cases[] = {{10.4, 10}, {10.5, 11}, {500, 300}, {-7, 0}};
    // With the range 0 to 300, 10.4 goes down to 10 and the half in 10.5 goes up to 11; 500 and -7
    // stop at the ends.
    for (auto c : cases) {
        s->setValue(c.in);
        EXPECT_EQ(s->value(), c.stored) << c.in;
    }
    int calls = 0;
    // Attached only now, so the count starts at zero whatever the loop above announced.
    s->changeHandler = Handler::make([&](const HandlerArgs&) { ++calls; });
    s->setSlider(0, 300, s->value());
    EXPECT_EQ(calls, 1) << "setSlider with the held value still announces";
    // A tick of zero would divide by nothing; the value is kept as written.
    s->setTick(0);
    s->setValue(12.3);
    EXPECT_DOUBLE_EQ(s->value(), 12.3);
}

// The bar is driven by hand, without a list. A range counts as empty when its maximum is not above
// zero, and then the arrows are disabled and the thumb is hidden.
TEST_F(ScrollListTest, ScrollBarRangeVisibilityButtonsAndThumb) {
    auto b = Component::create<VScrollBar>();
    // A negative maximum, as content shorter than its window would give, is stored as 0.
    b->setScroll(0, -50, 0);
    EXPECT_EQ(b->max(), 0);
    EXPECT_EQ(b->value(), 0);
    EXPECT_TRUE(b->upButton()->disabled());
    EXPECT_FALSE(b->slider()->bar()->visible());
    b->setScroll(0, 120, 0);
    EXPECT_FALSE(b->visible()) << "without autoHide a bar stays invisible";
    EXPECT_FALSE(b->downButton()->disabled());
    EXPECT_TRUE(b->slider()->bar()->visible());
    // With autoHide the visibility follows the range at each setScroll: hidden for a maximum of 0,
    // shown again for 120.
    b->setAutoHide(true);
    b->setScroll(0, 0, 0);
    EXPECT_FALSE(b->visible());
    b->setScroll(0, 120, 0);
    EXPECT_TRUE(b->visible());
    b->setHeight(300);
    b->setThumbPercent(0.5);
    EXPECT_EQ(b->slider()->bar()->height(), 150);
    // One hundredth of 300 would be a thumb of 3 px; the smallest height of 15 holds instead.
    b->setThumbPercent(0.01);
    EXPECT_EQ(b->slider()->bar()->height(), 15);
}

// The wheel event is sent straight to the list and bubbles. The listener on the host above shows
// whether the scroll bar kept the event or let it through.
TEST_F(ScrollListTest, WheelStepsThreeScrollSizesAndPassesOnAtTheEnds) {
    auto l = column(20);
    auto& bar = *l->scrollBar();
    bar.setMouseWheelEnable(true);
    bar.setScrollSize(10);
    bool reachedHost = false;
    host->addEventListener(platform::events::MouseEvent::MOUSE_WHEEL,
                           [&](platform::events::Event&) { reachedHost = true; });
    auto wheel = [&](int delta) {
        // Cleared before each event, or an earlier wheel that got through would count for the next
        // one.
        reachedHost = false;
        platform::events::MouseEvent e(platform::events::MouseEvent::MOUSE_WHEEL, true, false, 0, 0, nullptr,
                                       false, false, false, false, delta);
        l->dispatchEvent(e);
    };
    // A delta of -1 moves forward by 1 * 3 * 10 = 30.
    wheel(-1);
    EXPECT_EQ(bar.value(), 30);
    EXPECT_FALSE(reachedHost) << "inside the range the wheel stays with this scroller";
    // Starting from the end, the next forward step has nowhere to go: the value stays and the
    // event bubbles on to the host.
    bar.setValue(bar.max());
    wheel(-1);
    EXPECT_EQ(bar.value(), bar.max());
    EXPECT_TRUE(reachedHost) << "at the end it goes on to the enclosing one";
}

TEST_F(ScrollListTest, TrackPressJumpsTheValueThere) {
    testsupport::installProjectSkins();
    auto s = Component::create<Slider>("png.comp.img_tipbg");
    s->setSlider(0, 100, 0);
    s->setSize(20, 220);
    s->bar()->setSize(20, 20);
    host->addChild(s);
    // A frame first, so that sizes and positions are settled before the point on the track is
    // turned into a stage point.
    uitest::frame();
    const auto p = s->track()->localToGlobal({5, 150});  // three quarters of 220 - 20
    h().tap(p.x, p.y);
    // The pressed point itself counts, 150 / 200 * 100 = 75. Centring the 20 px thumb on the
    // finger would give 140 / 200, that is 70.
    EXPECT_EQ(s->value(), 75);
}

// Four lines fill the window, and a fifth covers the gap that opens when the top line is partly
// scrolled out.
TEST_F(ScrollListTest, ListBuildsOneSpareLineAndSetsItsRange) {
    auto l = column(20);
    EXPECT_EQ(l->cells().size(), 5u);
    EXPECT_EQ(l->content()->numChildren(), 5);
    auto& bar = *l->scrollBar();
    // Lines in the window over lines in all, 4 / 20. The share in pixels, 430 / 2190, would be a
    // little less.
    EXPECT_DOUBLE_EQ(bar.thumbPercent(), 0.2);
    EXPECT_EQ(bar.max(), 20 * 100 + 19 * 10 - 430);
    // The value splits into whole lines and a rest: 250 is 2 * 110 + 30, so item 2 is on top with
    // 30 px cut off. 219 is one pixel short of the second line, hence start 1 with 109.
    struct Case {
        double value;
        int start;
        double offset;
    } cases[] = {{250, 2, 30}, {219, 1, 109}, {0, 0, 0}};
    for (auto c : cases) {
        bar.setValue(c.value);
        uitest::frame();
        EXPECT_EQ(l->startIndex(), c.start) << c.value;
        EXPECT_DOUBLE_EQ(l->content()->scrollRect()->y, c.offset) << c.value;
        EXPECT_EQ(l->cells()[0]->dataSource()["name"].asString(), std::to_string(c.start));
    }
    // 7 * 110 = 770. The value and the start index follow at once; no frame is needed to read
    // them.
    l->scrollTo(7);
    EXPECT_EQ(bar.value(), 770);
    EXPECT_EQ(l->startIndex(), 7);
    // 19 * 110 = 2090 lies past the range, so the bar stops at 1760. That is 16 * 110 exactly:
    // items 16 to 19 fill the window with no offset.
    l->scrollTo(19);
    EXPECT_EQ(bar.value(), 1760);
    EXPECT_EQ(l->startIndex(), 16);
    EXPECT_DOUBLE_EQ(l->content()->scrollRect()->y, 0);
}

TEST_F(ScrollListTest, ScrollingByLinesRendersOnlyTheLinesThatComeIn) {
    auto l = column(20);
    // The first full render has to happen before the handler is attached, or its five calls would
    // be counted in the first case.
    uitest::frame();
    std::vector<int> rendered;
    l->renderHandler =
        Handler::make([&](const HandlerArgs& a) { rendered.push_back(std::any_cast<int>(a[1])); });
    auto& bar = *l->scrollBar();
    // The cases run in order on one list, and each expected set depends on the start before it.
    // From start 1 the cells hold 1 to 5; value 335 gives start 3 and cells 3 to 7, so only 6 and
    // 7 are new. Moving, adding or dropping a case changes the sets of those after it.
    struct Case {
        double value;
        int start;
        std::vector<int> rendered;
    } cases[] = {
        {30, 0, {}},                       // within the first line: nothing comes in
        {110, 1, {5}},                     // one line down
        {335, 3, {6, 7}},                  // two lines down
        {115, 1, {1, 2}},                  // two lines up
        {1300, 11, {11, 12, 13, 14, 15}},  // a jump past the cells: all of them
        {1190, 10, {10}},                  // one line up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        rendered.clear();
        bar.setValue(c.value);
        uitest::frame();
        EXPECT_EQ(l->startIndex(), c.start);
        EXPECT_EQ(rendered, c.rendered);
        // Whatever moved, the cells show the items from the start in their places, top down.
        for (std::size_t n = 0; n < l->cells().size(); ++n) {
            // Cells are reused, so a box can change its place in the vector. Its name and its y
            // belong to the place and must be given anew: place 2 is "item2" at y 220 whichever
            // box stands there.
            const auto& cell = l->cells()[n];
            EXPECT_EQ(cell->dataSource()["name"].asString(), std::to_string(c.start + int(n)));
            EXPECT_DOUBLE_EQ(cell->y(), 110.0 * double(n));
            EXPECT_EQ(cell->name(), "item" + std::to_string(n));
        }
    }
}

TEST_F(ScrollListTest, TenThousandItemsKeepOnlyTheVisibleCells) {
    auto l = column(10000);
    int rendered = 0;
    // Attached before any frame has run, so the handler sees whether the first fill and the jump
    // are rendered separately. They come out as one pass over five cells.
    l->renderHandler = Handler::make([&](const HandlerArgs&) { ++rendered; });
    l->scrollTo(5000);
    uitest::frame();
    EXPECT_EQ(l->content()->numChildren(), 5);
    EXPECT_EQ(rendered, 5) << "one render of the five cells";
    EXPECT_EQ(l->cells()[0]->dataSource()["name"].asString(), "5000");
    // A drag and its throw go through many start indices; the five cells must serve them all
    // without a new one being made.
    dragBy(400, -300, 6);
    h().advance(11000);
    EXPECT_EQ(l->content()->numChildren(), 5);
    EXPECT_EQ(l->cells().size(), 5u);
}

// Travel up to and including SafeDis is ignored. Once it is exceeded the whole distance from the
// press counts, so the value goes from 0 to dead + 1 and not to 1.
TEST_F(ScrollListTest, DeadZoneThenTheWholeDistanceInOneStep) {
    auto l = column(20);
    const double dead = ScrollBar::SafeDis();
    h().touchBegin(0, 150, 300);
    h().step();
    h().touchMove(0, 150, 300 - dead);
    h().step();
    EXPECT_EQ(l->scrollBar()->value(), 0) << "within the dead zone";
    h().touchMove(0, 150, 300 - dead - 1);
    h().step();
    // Rounded because the bar holds whole values, as the slider does with its usual tick.
    EXPECT_EQ(l->scrollBar()->value(), std::round(dead + 1));
    EXPECT_FALSE(l->mouseChildren()) << "cells take no tap during a drag";
    h().touchEnd(0, 150, 300 - dead - 1);
    h().step();
    EXPECT_TRUE(l->mouseChildren());
}

// Three gestures on one list, each starting where the one before left it: at 250, then at the end
// of the range, then on the way back from it.
TEST_F(ScrollListTest, DragAndThrowEndAtTheExpectedStartIndex) {
    auto l = column(20);
    // A slow drag held still before the release throws at no speed: it stays where the finger left.
    dragBy(450, -250, 5, 300);
    h().advance(11000);
    EXPECT_EQ(l->scrollBar()->value(), 250);
    EXPECT_EQ(l->startIndex(), 2);
    // A fast flick coasts on to the end of the range and stops there.
    dragBy(450, -200, 2);
    EXPECT_TRUE(l->scrollBar()->throwing());
    h().advance(11000);
    EXPECT_FALSE(l->scrollBar()->throwing());
    EXPECT_EQ(l->scrollBar()->value(), 1760);
    EXPECT_EQ(l->startIndex(), 16);
    // A press stops a running throw.
    dragBy(150, 200, 2);
    h().advance(50);
    // Read while the throw is running. The list may still move a little before the press takes
    // hold, so the check below allows 200 px either way.
    const double mid = l->scrollBar()->value();
    h().touchBegin(0, 150, 300);
    h().step();
    h().touchEnd(0, 150, 300);
    l->stopTween();
    h().advance(2000);
    EXPECT_NEAR(l->scrollBar()->value(), mid, 200);
    EXPECT_FALSE(l->scrollBar()->throwing());
}

TEST_F(ScrollListTest, AListDestroyedMidThrowIsNoLongerWritten) {
    {
        // The block is there for the pointer: with l out of scope and the list off the host, the
        // test keeps neither list nor bar alive when the clock goes on.
        auto l = column(200);
        dragBy(450, -200, 2);
        // Without a running throw the rest would pass and prove nothing.
        ASSERT_TRUE(l->scrollBar()->throwing());
        host->removeChild(l.get());
    }
    h().advance(2000);  // the throw runs out on a bar that has gone (ASan watches)
    SUCCEED();
}

TEST_F(ScrollListTest, ShrunkDataKeepsAValidStartAndRendersNothingPastTheEnd) {
    auto l = column(20);
    l->scrollTo(15);
    uitest::frame();
    std::vector<int> shownPastEnd;
    // The handler gets the cell and the item index. Spare cells may be rendered with an index past
    // the end as long as they are hidden, so only visible ones are noted. any_cast needs the exact
    // types, shared_ptr<Box> and int, and throws on others.
    l->renderHandler = Handler::make([&](const HandlerArgs& a) {
        auto cell = std::any_cast<std::shared_ptr<Box>>(a[0]);
        const int index = std::any_cast<int>(a[1]);
        if (cell->visible() && index >= l->length()) shownPastEnd.push_back(index);
    });
    // Shrinks in the middle of a throw.
    dragBy(450, -200, 2);
    l->setArray(items(6));
    h().advance(11000);
    EXPECT_LT(l->startIndex(), 6);
    EXPECT_LE(l->scrollBar()->value(), l->scrollBar()->max());
    EXPECT_TRUE(shownPastEnd.empty());
    l->setArray({});
    uitest::frame();
    EXPECT_EQ(l->startIndex(), 0);
    EXPECT_EQ(l->scrollBar()->max(), 0) << "an emptied list has no range left";
    EXPECT_EQ(l->scrollBar()->value(), 0);
    // An emptied list keeps its cells and only hides them, so code that walks cells() must not
    // take their number for the number of items.
    for (auto& c : l->cells())
        EXPECT_FALSE(c->visible());
}

TEST_F(ScrollListTest, SwitchedTemplateIsMeasuredAgain) {
    auto l = column(20);
    EXPECT_EQ(l->cellSize(), 100);
    l->setItemRender(cellOf(200, 150));
    // Measures now instead of waiting for a frame. A cell size kept from the old template would
    // leave the range at 1760 instead of 2760.
    l->commitMeasure();
    EXPECT_EQ(l->cellSize(), 150);
    EXPECT_EQ(l->scrollBar()->max(), 20 * 150 + 19 * 10 - 430);
}

TEST_F(ScrollListTest, ReplacedScrollBarLetsGoOfTheList) {
    auto l = column(20);
    // Holding the old bar keeps it alive after the swap, so it can still be moved below, and the
    // new bar cannot turn up at the same address.
    auto old = l->scrollBar();
    l->setVScrollBarSkin("");
    l->commitMeasure();
    ASSERT_NE(l->scrollBar(), old);
    EXPECT_EQ(old->target(), nullptr);
    old->setScroll(0, 1000, 500);
    uitest::frame();
    EXPECT_EQ(l->startIndex(), 0);
    EXPECT_EQ(l->scrollBar()->target(), l.get());
}

// The cells' box and the bar are the list's own: no removal takes them, and the list scrolls on.
TEST_F(ScrollListTest, RemovingTheContentOrEveryChildLeavesCellsAndBar) {
    // Each way a child can be taken out: by pointer, by index, by the child itself, and by the two
    // calls that clear everything. The first two report the refusal by returning null.
    const std::function<void(List&)> removals[] = {
        [](List& l) { EXPECT_EQ(l.removeChild(l.content().get()), nullptr); },
        [](List& l) { EXPECT_EQ(l.removeChildAt(l.getChildIndex(l.content().get())), nullptr); },
        [](List& l) { l.content()->remove(); },
        [](List& l) { l.removeChildren(); },
        [](List& l) { l.removeAllChild(); },
    };
    for (std::size_t k = 0; k < std::size(removals); ++k) {
        SCOPED_TRACE(k);
        auto l = column(20);
        auto extra = Component::create<Box>();
        // An ordinary child beside the list's own, so the clearing calls have something they may
        // take.
        l->addChild(extra);
        const auto bar = l->scrollBar();
        removals[k](*l);
        EXPECT_EQ(l->content()->parent(), l.get());
        EXPECT_EQ(l->content()->numChildren(), 5);
        EXPECT_EQ(bar->parent(), l.get());
        EXPECT_EQ(bar->target(), l.get());
        // Being still attached is not enough; the bar must also still drive the cells. 250 brings
        // item 2 to the top.
        bar->setValue(250);
        uitest::frame();
        EXPECT_EQ(l->startIndex(), 2);
        EXPECT_EQ(l->cells()[0]->dataSource()["name"].asString(), "2");
        host->removeChild(l.get());
    }
}

// Two ways a drag can end without a release: the list leaves the stage, or the app is deactivated.
TEST_F(ScrollListTest, DragEndsWhenTheListLeavesOrTheAppIsDeactivated) {
    for (bool deactivate : {false, true}) {
        auto l = column(20);
        h().touchBegin(0, 150, 400);
        h().step();
        h().touchMove(0, 150, 300);
        h().step();
        // The 100 px move must have passed the dead zone, or there is no drag to end.
        ASSERT_TRUE(l->scrollBar()->dragging());
        if (deactivate) {
            h().app().deactivate();
            h().app().activate();
        } else {
            host->removeChild(l.get());
        }
        // Checked with no frame between: the drag ends during the removal or the deactivation
        // itself.
        EXPECT_FALSE(l->scrollBar()->dragging()) << deactivate;
        const double v = l->scrollBar()->value();
        // The same finger goes on moving. The value must not follow, even though no touchEnd came
        // before.
        h().touchMove(0, 150, 100);
        h().touchEnd(0, 150, 100);
        h().step();
        EXPECT_EQ(l->scrollBar()->value(), v) << deactivate;
        // In the pass with deactivation the list is still on the host and would lie under the next
        // one.
        host->removeChildren();
    }
}

TEST_F(ScrollListTest, TapSelectsAndReportsThePress) {
    auto l = column(20);
    uitest::frame();
    std::vector<int> selected;
    std::vector<std::pair<std::string, int>> presses;
    l->selectHandler =
        Handler::make([&](const HandlerArgs& a) { selected.push_back(std::any_cast<int>(a[0])); });
    // The event arrives as a plain pointer, so its type and the index are copied out and the
    // pointer is not kept.
    l->mouseHandler = Handler::make([&](const HandlerArgs& a) {
        auto* e = std::any_cast<platform::events::MouseEvent*>(a[0]);
        presses.emplace_back(e->type(), std::any_cast<int>(a[1]));
    });
    // List top at 50, two lines of 110, then half a cell: y 320 is the middle of item 2.
    h().tap(150, 50 + 110 * 2 + 50);  // the third cell
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(l->selectedIndex(), 2);
    // One tap can report several presses, so the click on item 2 is looked for among them all.
    bool clicked = false;
    for (auto& p : presses)
        clicked |= p == std::make_pair(std::string("click"), 2);
    EXPECT_TRUE(clicked);
    l->setSelectedIndex(2);
    EXPECT_EQ(selected.size(), 1u) << "the same index again calls nothing";
    l->setArray(items(20));
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_EQ(selected.size(), 1u) << "new items clear the selection quietly";
}

// A drop is dispatched on a child and bubbles to the list, where getDropIndex works out the cell
// from the event.
TEST_F(ScrollListTest, DropIndexIsThatOfTheCellUnderTheDrop) {
    auto l = column(3);
    uitest::frame();
    // -2 is neither of the expected answers, so a first drop that never reaches the listener
    // cannot pass.
    int index = -2;
    l->addEventListener(osvan::core::events::DragEvent::DRAG_DROP,
                        [&](platform::events::Event& e) { index = l->getDropIndex(e); });
    auto drop = [&](platform::display::DisplayObject& on) {
        osvan::core::events::DragEvent e(osvan::core::events::DragEvent::DRAG_DROP, nullptr, {});
        on.dispatchEvent(e);
        return index;
    };
    EXPECT_EQ(drop(*l->cells()[1]->getChildByName("name")), 1);
    // Three items still have five cells, 4 lines and the spare one; the fourth cell has no item
    // behind it.
    EXPECT_EQ(drop(*l->cells()[3]), -1) << "a cell past the last item";
    EXPECT_EQ(drop(*l), -1);
}

// Cells written in the layout are collected by number, item0, item1 and so on, until one is
// missing. The gap at item2 ends the search before item3, so the third data item has no cell.
TEST_F(ScrollListTest, FixedCellsFromTheLayoutShowTheFirstItems) {
    pugi::xml_document doc;
    doc.load_string(
        "<List><Box name='item0'><Label name='name'/></Box><Box name='item1'><Label name='name'/></Box>"
        "<Box name='item3'/></List>");
    auto l = std::dynamic_pointer_cast<List>(osvan::core::components::View::createComp(doc.first_child()));
    ASSERT_TRUE(l);
    l->setArray(items(3));
    uitest::frame();
    ASSERT_EQ(l->cells().size(), 2u) << "item3 is never collected";
    auto second = std::dynamic_pointer_cast<Label>(l->cells()[1]->getChildByName("name"));
    EXPECT_EQ(second->text(), "1");
    // 2 modulo 2 cells is 0. The call therefore gives a cell for an index that is not shown; a
    // caller has to check the index itself.
    EXPECT_EQ(l->getCell(2), l->cells()[0]) << "positions wrap over the cells";
    // Past the last item the answer is an undefined value, not a failure.
    EXPECT_EQ(l->getItem(3).isUndefined(), true);
}

// No scroll bar here, only pages. A page is 4 * 2 = 8 cells, so 17 items need 3 pages, and the
// last one, number 2, starts at item 16 and shows that item alone.
TEST_F(ScrollListTest, PagesClampAndShowTheirFirstItem) {
    auto l = Component::create<List>();
    l->setItemRender(cellOf(50, 50));
    l->setRepeatX(4);
    l->setRepeatY(2);
    host->addChild(l);
    l->setArray(items(17));
    EXPECT_EQ(l->totalPage(), 3);
    l->setPage(5);
    uitest::frame();
    EXPECT_EQ(l->page(), 2);
    EXPECT_EQ(l->startIndex(), 16);
    auto cells = l->cells();
    EXPECT_TRUE(cells[0]->visible());
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_FALSE(cells[i]->visible());
    l->setArray({});
    // With no items there are no pages, and clamping to the last page gives 0 - 1 = -1. Callers
    // must be ready for a negative page.
    l->setPage(1);
    EXPECT_EQ(l->page(), -1);
}

TEST_F(ScrollListTest, ArrowHeldRepeatsEachFrameAfterTheDelayUntilReleasedOrRemoved) {
    for (bool removeIt : {false, true}) {
        auto b = Component::create<VScrollBar>();
        // A range far larger than the repeats can use up, so the value stops only because the
        // arrow is let go.
        b->setScroll(0, 10000, 0);
        b->setShowButtons(true);
        b->downButton()->setSize(20, 20);
        b->setHeight(200);
        host->addChild(b);
        uitest::frame();
        platform::events::MouseEvent down(platform::events::MouseEvent::MOUSE_DOWN);
        // Only the press is sent. It moves the bar by one at once, and the repeat starts later,
        // after more than 400 ms.
        b->downButton()->dispatchEvent(down);
        EXPECT_EQ(b->value(), 1);
        h().advance(400);
        EXPECT_EQ(b->value(), 1) << "no repeat before the delay";
        h().advance(600);
        EXPECT_GT(b->value(), 5);
        if (removeIt)
            host->removeChild(b.get());
        else
            h().tap(1000, 700);
        // Either way out, the tap elsewhere on the stage or the removal of the bar, must have
        // stopped the repeat by now; half a second more may not move the value.
        const double held = b->value();
        h().advance(500);
        EXPECT_EQ(b->value(), held) << removeIt;
        host->removeChildren();
    }
}

}  // namespace
