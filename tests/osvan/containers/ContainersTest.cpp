// The panel, the row and column boxes and the view stack, built from layout XML where the
// builder's part matters.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "osvan/UiHarness.h"
#include "osvan/core/components/HBox.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/components/VBox.h"
#include "osvan/core/components/VScrollBar.h"
#include "osvan/core/components/View.h"
#include "osvan/core/components/ViewStack.h"

using namespace osvan::core::components;
using platform::data::Value;

namespace {

// A bare component with a fixed size, so the numbers expected of a container come from its layout
// alone.
std::shared_ptr<Component> sized(double w, double h, double x = 0, double y = 0) {
    auto c = Component::create<Component>();
    c->setSize(w, h);
    c->setPosition(x, y);
    return c;
}

// Gives null when the XML builds another type, so check the result before use. The document is
// passed in because it owns the nodes that the builder reads.
template <class T>
std::shared_ptr<T> build(pugi::xml_document& doc, const char* xml) {
    doc.load_string(xml);
    return std::dynamic_pointer_cast<T>(View::createComp(doc.first_child()));
}

class ContainersTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
};

TEST_F(ContainersTest, RowAndColumnLineUpComponentsAndLeaveTheRest) {
    auto row = Component::create<HBox>();
    row->setSpace(5);
    auto a = sized(30, 10), b = sized(20, 40), c = sized(10, 20);
    // A sprite that is not a Component takes no place in the row: b lands at 30 + 5 = 35 and c at
    // 35 + 20 + 5 = 60, as if it were not there.
    auto plain = std::make_shared<platform::display::Sprite>();
    plain->setX(7);
    plain->setY(9);
    row->addChild(a);
    row->addChild(plain);
    row->addChild(b);
    row->addChild(c);
    // Lays the row out now instead of at the next frame.
    row->commitMeasure();
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 35);
    EXPECT_EQ(c->x(), 60);
    // Added without a place, in the order of adding; the cross axis is left as it was.
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->y(), 0);
    EXPECT_EQ(c->y(), 0);
    EXPECT_EQ(plain->x(), 7);
    EXPECT_EQ(plain->y(), 9);

    // Alignment is measured against the tallest child, b at 40, which therefore stays at 0. For a,
    // the middle is (40 - 10) / 2 = 15 and the bottom 40 - 10 = 30.
    struct Case {
        const char* align;
        double ya, yb, yc;
    } cases[] = {{HBox::TOP, 0, 0, 0}, {HBox::MIDDLE, 15, 0, 10}, {HBox::BOTTOM, 30, 0, 20}};
    for (auto k : cases) {
        row->setAlign(k.align);
        row->commitMeasure();
        EXPECT_EQ(a->y(), k.ya) << k.align;
        EXPECT_EQ(b->y(), k.yb) << k.align;
        EXPECT_EQ(c->y(), k.yc) << k.align;
    }

    // The same rules with the axes swapped: e follows d at y 10, and its right edge meets that of
    // the wider d, 30 - 20 = 10.
    auto col = Component::create<VBox>();
    col->setAlign(VBox::RIGHT);
    auto d = sized(30, 10), e = sized(20, 40);
    col->addChild(d);
    col->addChild(e);
    col->commitMeasure();
    EXPECT_EQ(e->y(), 10);
    EXPECT_EQ(e->x(), 10);
}

TEST_F(ContainersTest, BoxFollowsResizesOnlyOfChildrenItHolds) {
    auto row = Component::create<HBox>();
    auto a = sized(30, 10), b = sized(20, 10);
    row->addChild(a);
    row->addChild(b);
    uitest::frame();
    // Nothing is called on the row itself; it has to notice the child's new width and move b by
    // the next frame.
    a->setWidth(50);
    uitest::frame();
    EXPECT_EQ(b->x(), 50);
    row->removeChild(a.get());
    uitest::frame();
    EXPECT_EQ(b->x(), 0);
    auto elsewhere = Component::create<HBox>();
    elsewhere->addChild(a);
    // 33 is a place the row would not choose. If it still listened to a, the resize below would
    // lay it out again and put b back at 0.
    b->setX(33);
    a->setWidth(70);
    uitest::frame();
    EXPECT_EQ(b->x(), 33) << "a child that left no longer rearranges the box";
}

TEST_F(ContainersTest, ViewStackShowsOneItemAndSwitches) {
    pugi::xml_document doc;
    auto s = build<ViewStack>(
        doc, "<ViewStack><Box name='item0'/><Box name='item1'/><Box name='item3'/></ViewStack>");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->items().size(), 2u) << "item3 is never collected";
    EXPECT_TRUE(s->items()[0]->visible());
    EXPECT_FALSE(s->items()[1]->visible());
    s->setSelectedIndex(1);
    EXPECT_FALSE(s->items()[0]->visible());
    EXPECT_TRUE(s->items()[1]->visible());
    // The handler takes the index as its first argument, so selection can be driven by a callback
    // as well as by the setter.
    s->setIndexHandler->executeWith(osvan::core::handlers::HandlerArgs{0});
    EXPECT_EQ(s->selectedIndex(), 0);
    // Selecting a component that is not an item clears the selection, and every item is hidden.
    auto stranger = Component::create<Box>();
    s->setSelection(stranger.get());
    EXPECT_EQ(s->selectedIndex(), -1);
    EXPECT_EQ(s->selection(), nullptr);
    for (auto& it : s->items())
        EXPECT_FALSE(it->visible());
    // The new box is appended as item 2, and the text "2" given as data is read as that index.
    s->addItem(Component::create<Box>());
    s->setDataSource(Value("2"));
    EXPECT_EQ(s->selection(), s->items()[2]);
    EXPECT_TRUE(s->items()[2]->visible());
}

TEST_F(ContainersTest, PanelClipsMeasuresAndScrolls) {
    auto p = Component::create<Panel>();
    p->setSize(100, 80);
    p->setVScrollBarSkin("");
    p->setHScrollBarSkin("");
    auto big = sized(300, 200, 0, 0);
    // Its bottom edge is at 390 + 10 = 400, below the 200 of the big child, so it alone decides
    // the vertical range even though it is not visible.
    auto hidden = sized(10, 10, 0, 390);
    hidden->setVisible(false);
    p->addChild(big);
    p->addChild(hidden);
    EXPECT_EQ(big->parent(), p->content().get()) << "children go into the content box";
    EXPECT_EQ(p->numChildren(), 2);
    p->commitMeasure();
    ASSERT_TRUE(p->content()->scrollRect());
    EXPECT_EQ(p->content()->scrollRect()->width, 100);
    // A bar's maximum is the content's extent less the panel's size, 320 down and 200 across, so
    // the scroll to 200 below reaches the horizontal end.
    EXPECT_EQ(p->vScrollBar()->max(), 400 - 80) << "hidden children count";
    EXPECT_EQ(p->hScrollBar()->max(), 300 - 100);
    p->scrollTo(200, 30);
    EXPECT_EQ(p->content()->scrollRect()->x, 200);
    EXPECT_EQ(p->content()->scrollRect()->y, 30);
    // Without arguments both axes return to the start.
    p->scrollTo();
    EXPECT_EQ(p->content()->scrollRect()->x, 0);
    EXPECT_EQ(p->content()->scrollRect()->y, 0);
    // A child resized after it was added measures again at the next frame; the range shrinks
    // and the position is kept within it.
    p->scrollTo(0, 300);
    hidden->setY(50);
    hidden->setHeight(10);
    // Only the 200-high child is left, so the range falls from 320 to 120 and the position of 300
    // is pulled back to 120.
    p->removeChild(hidden.get());
    uitest::frame();
    EXPECT_EQ(p->vScrollBar()->max(), 200 - 80);
    EXPECT_EQ(p->content()->scrollRect()->y, 120);
    // One that left the panel no longer makes it measure.
    auto other = Component::create<Box>();
    other->addChild(hidden);
    p->scrollTo(0, 0);
    // Were the panel still listening, this height would stretch its range well past 120.
    hidden->setHeight(999);
    uitest::frame();
    EXPECT_EQ(p->vScrollBar()->max(), 200 - 80);
}

TEST_F(ContainersTest, PanelWithoutBarsStillClipsAndContentThatFitsDoesNotScroll) {
    auto p = Component::create<Panel>();
    p->addChild(sized(50, 50));
    // No size was set, so the clip area is the panel's default 100 x 100, not the 50 x 50 of its
    // content.
    p->refresh();
    EXPECT_EQ(p->content()->scrollRect()->width, 100);
    EXPECT_EQ(p->content()->scrollRect()->height, 100);
    p->setVScrollBarSkin("");
    p->refresh();
    // 50 of content in 100 of panel leaves nothing to scroll, so the maximum may be negative and a
    // request for 40 has to end at 0.
    EXPECT_LE(p->vScrollBar()->max(), 0);
    p->scrollTo(0, 40);
    EXPECT_EQ(p->content()->scrollRect()->y, 0);
}

}  // namespace
