#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DrawnBounds.h"
#include "platform/display/Graphics.h"
#include "platform/display/RemovalEvents.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace platform::display;

namespace {

struct Switches {
    bool nodeLink, quickLookup;
};

class DrawnBoundsTest : public ::testing::TestWithParam<Switches> {
  protected:
    void SetUp() override {
        drawn::setNodeLink(GetParam().nodeLink);
        drawn::setQuickLookup(GetParam().quickLookup);
    }
    void TearDown() override {
        drawn::setNodeLink(true);
        drawn::setQuickLookup(true);
    }
};

std::shared_ptr<Shape> square(double x, double y, double side) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00ff00);
    s->graphics().drawRect(0, 0, side, side);
    s->setX(x);
    s->setY(y);
    return s;
}

// Children taken off together, a range from the middle of many (their boxes kept in the parent)
// and then all: the parent's bounds are those of what is left, and its change mark moves.
TEST_P(DrawnBoundsTest, ChildrenTakenOffTogetherLeaveTheParentsBounds) {
    auto root = std::make_shared<Sprite>();
    for (int i = 0; i < 40; ++i)
        root->addChild(square(i * 10, 0, 1));
    ASSERT_NE(drawn::boundsOf(*root), nullptr);
    const auto before = drawn::markOf(*root).mark;
    drawn::beginWalk();
    root->removeChildren(20, 39);
    const Rectangle* left = drawn::boundsOf(*root);
    ASSERT_NE(left, nullptr);
    EXPECT_LT(left->right(), 200.5);
    EXPECT_GT(left->right(), 190);
    EXPECT_NE(drawn::markOf(*root).mark, before);
    root->removeChildren();
    left = drawn::boundsOf(*root);
    EXPECT_TRUE(!left || left->isEmpty());
}

// A shape that has its former parent's bounds measured as it goes, as a view's destructor may.
class MeasuringShape : public Shape {
  public:
    explicit MeasuringShape(const DisplayObject* parent) : parent_(parent) {}
    ~MeasuringShape() override { drawn::boundsOf(*parent_); }

  private:
    const DisplayObject* parent_;
};

// Children that measure their parent as they go in one range: the bounds left are those of the
// children that stay, also when a going one measured while another still was a child, with the
// spared mark on and off.
TEST_P(DrawnBoundsTest, ChildrenMeasuringTheirParentAsTheyGoLeaveItsBounds) {
    struct Case {
        const char* what;
        int begin, end;
        double right;  // of what stays
    };
    const Case cases[] = {
        {"the last child alone", 2, 2, 101},
        {"two, the first measuring with the second still there", 1, 2, 1},
        {"every child", 0, 2, 0},
    };
    for (const bool spared : {true, false}) {
        setRemovalMarkSpared(spared);
        for (const Case& c : cases) {
            auto root = std::make_shared<Sprite>();
            for (int i = 0; i < 3; ++i) {
                auto s = std::make_shared<MeasuringShape>(root.get());
                s->graphics().beginFill(0x00ff00);
                s->graphics().drawRect(0, 0, 1, 1);
                s->setX(i * 100);
                root->addChild(s);
            }
            ASSERT_NE(drawn::boundsOf(*root), nullptr) << c.what;
            root->removeChildren(c.begin, c.end);
            const Rectangle* left = drawn::boundsOf(*root);
            if (c.right == 0) {
                EXPECT_TRUE(!left || left->isEmpty()) << c.what;
                continue;
            }
            ASSERT_NE(left, nullptr) << c.what;
            EXPECT_LT(left->right(), c.right + 2) << c.what << (spared ? "" : " (marked again)");
            EXPECT_GT(left->right(), c.right - 2) << c.what << (spared ? "" : " (marked again)");
        }
    }
    setRemovalMarkSpared(true);
}

// Enough nodes that the tables grow several times, going in a scattered order so that erasing
// shifts runs back: the records left are still found (same serial), new ones get serials never
// given before, and a change of a remaining shape's graphics still reaches its parent's bounds.
TEST_P(DrawnBoundsTest, RecordsLeftAreFoundAfterManyGo) {
    constexpr int kCount = 3000;
    auto root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < kCount; ++i)
        shapes.push_back(std::static_pointer_cast<Shape>(root->addChild(square(i % 100, i / 100, 1))));
    ASSERT_NE(drawn::boundsOf(*root), nullptr);
    std::vector<std::uint64_t> serials;
    for (const auto& s : shapes)
        serials.push_back(drawn::markOf(*s).serial);
    const std::uint64_t highest = *std::max_element(serials.begin(), serials.end());

    for (int k = 0; k < kCount; ++k) {
        const int i = int((std::int64_t(k) * 7919) % kCount);
        if (i % 3 == 0) continue;
        root->removeChild(shapes[std::size_t(i)].get());
        shapes[std::size_t(i)].reset();
    }
    for (int i = 0; i < kCount; i += 3)
        EXPECT_EQ(drawn::markOf(*shapes[std::size_t(i)]).serial, serials[std::size_t(i)]) << "shape " << i;

    std::vector<std::shared_ptr<Shape>> fresh;
    for (int i = 0; i < kCount / 2; ++i) {
        fresh.push_back(square(0, 0, 1));
        EXPECT_GT(drawn::markOf(*fresh.back()).serial, highest);
    }

    const Rectangle* before = drawn::boundsOf(*root);
    ASSERT_NE(before, nullptr);
    EXPECT_LT(before->width, 200);
    Shape& kept = *shapes[3];
    kept.graphics().drawRect(0, 0, 500, 500);
    const Rectangle* after = drawn::boundsOf(*root);
    ASSERT_NE(after, nullptr);
    EXPECT_GE(after->width, 500);
    EXPECT_GE(after->height, 500);
}

// Graphics and the node they are drawn for link each other one to one: graphics drawn for another
// node, a node drawing other graphics, a node that goes before its graphics, and copies leave no
// change marking a node the graphics are no longer drawn for (nor one that went).
TEST_P(DrawnBoundsTest, GraphicsChangesMarkOnlyTheNodeTheyAreDrawnFor) {
    const auto marked = [](const DisplayObject& n) { return drawn::markOf(n).mark; };
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto loose = std::make_unique<Graphics>();

    drawn::noteGraphicsOwner(*a, *loose);
    drawn::noteGraphicsOwner(*b, *loose);
    std::uint64_t walk = drawn::beginWalk();
    loose->clear();
    EXPECT_EQ(marked(*b), walk);
    EXPECT_NE(marked(*a), walk);

    // b draws its own graphics now: the loose ones mark nobody.
    drawn::noteGraphicsOwner(*b, b->graphics());
    walk = drawn::beginWalk();
    loose->clear();
    EXPECT_NE(marked(*b), walk);
    EXPECT_NE(marked(*a), walk);
    b->graphics().clear();
    EXPECT_EQ(marked(*b), walk);

    // The node goes first: the graphics' changes and their own end reach nothing (a stale link
    // would read the freed node).
    drawn::noteGraphicsOwner(*a, *loose);
    a.reset();
    loose->clear();
    loose.reset();
    a = std::make_shared<Sprite>();
    drawn::markOf(*a);
    walk = drawn::beginWalk();
    b->graphics().clear();
    EXPECT_NE(marked(*a), walk);

    // Copies are drawn for nobody until measured or drawn themselves.
    auto parent = std::make_shared<Sprite>();
    auto c = std::static_pointer_cast<Shape>(parent->addChild(square(0, 0, 5)));
    auto d = std::static_pointer_cast<Shape>(parent->addChild(std::make_shared<Shape>()));
    d->graphics() = c->graphics();
    ASSERT_NE(drawn::boundsOf(*parent), nullptr);
    Graphics copy = c->graphics();
    walk = drawn::beginWalk();
    copy.clear();
    EXPECT_NE(marked(*c), walk);
    c->graphics().clear();
    EXPECT_EQ(marked(*c), walk);
    EXPECT_NE(marked(*d), walk);
    d->graphics().beginFill(0xff0000);
    d->graphics().drawRect(0, 0, 300, 300);
    const Rectangle* grown = drawn::boundsOf(*parent);
    ASSERT_NE(grown, nullptr);
    EXPECT_GE(grown->width, 300);
}

// A child moved while its parent keeps its children's boxes (measured again alone next), then
// taken off and freed, and another put in its place: the parent's bounds are those of what it
// holds, never the freed child's listed box. The other one made after the freeing takes the freed
// child's record; one measured before keeps its own and leaves that record unused.
TEST_P(DrawnBoundsTest, AMovedChildReplacedBeforeTheNextLookLeavesNoBox) {
    for (const bool otherMeasuredFirst : {false, true}) {
        SCOPED_TRACE(otherMeasuredFirst ? "other measured first" : "other made after");
        drawn::setPlaceKnown(false);
        auto root = std::make_shared<Sprite>();
        for (int i = 0; i < 40; ++i)
            root->addChild(square(i * 10, 0, 1));
        ASSERT_NE(drawn::boundsOf(*root), nullptr);
        std::shared_ptr<Shape> other;
        if (otherMeasuredFirst) {
            other = square(5, 300, 1);
            ASSERT_NE(drawn::boundsOf(*other), nullptr);
        }
        auto last = root->getChildAt(39);
        last->setX(1000);
        drawn::beginWalk();  // the move settled: listed in the parent
        root->removeChild(last.get());
        last.reset();
        root->addChild(other ? other : square(5, 300, 1));
        const Rectangle* b = drawn::boundsOf(*root);
        drawn::setPlaceKnown(true);
        ASSERT_NE(b, nullptr);
        EXPECT_LT(b->right(), 400);
        EXPECT_GE(b->bottom(), 301);
    }
}

// A child moved several times in a row, hidden and shown again, or set to the visibility it has,
// beside a sibling moved between: after each run of steps the parent's bounds hold every shown
// child where it is now, and its change mark moves exactly when something in it moved or showed
// otherwise. Parents of few children and of many (their boxes kept), placed known and not.
TEST_P(DrawnBoundsTest, MovesInARowAndSameVisibilityLeaveBoundsOfWhatShows) {
    struct Step {
        int child;  // 0 or 1
        char what;  // x, y, h(ide), s(how)
        double to;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool marks;
    };
    const Case cases[] = {
        {"x then y then x", {{0, 'x', 500}, {0, 'y', 80}, {0, 'x', 600}}, true},
        {"the other between", {{0, 'x', 700}, {1, 'y', 90}, {0, 'y', 120}}, true},
        {"hidden then shown", {{0, 'h', 0}, {0, 's', 0}}, true},
        {"shown again only", {{0, 's', 0}, {1, 's', 0}}, false},
        {"hidden, moved, shown", {{1, 'h', 0}, {1, 'x', 900}, {1, 's', 0}}, true},
        {"hidden left hidden", {{0, 'h', 0}, {0, 'x', 2000}}, true},
    };
    for (const bool placeKnown : {true, false})
        for (const int count : {3, 40})
            for (const auto& c : cases) {
                drawn::setPlaceKnown(placeKnown);
                auto root = std::make_shared<Sprite>();
                for (int i = 0; i < count; ++i)
                    root->addChild(square(i * 10, 0, 4));
                ASSERT_NE(drawn::boundsOf(*root), nullptr);
                drawn::beginWalk();
                const auto before = drawn::markOf(*root).mark;
                for (const auto& s : c.steps) {
                    auto child = root->getChildAt(s.child);
                    if (s.what == 'x') child->setX(s.to);
                    if (s.what == 'y') child->setY(s.to);
                    if (s.what == 'h') child->setVisible(false);
                    if (s.what == 's') child->setVisible(true);
                }
                const Rectangle* b = drawn::boundsOf(*root);
                const std::string at = std::string(c.name) + (placeKnown ? ", placed known, " : ", ") +
                                       std::to_string(count) + " children";
                ASSERT_NE(b, nullptr) << at;
                for (int i = 0; i < count; ++i) {
                    const auto child = root->getChildAt(i);
                    if (!child->visible()) continue;
                    EXPECT_LE(b->x, child->x()) << at << ", child " << i;
                    EXPECT_LE(b->y, child->y()) << at << ", child " << i;
                    EXPECT_GE(b->right(), child->x() + 4) << at << ", child " << i;
                    EXPECT_GE(b->bottom(), child->y() + 4) << at << ", child " << i;
                }
                EXPECT_EQ(drawn::markOf(*root).mark != before, c.marks) << at;
            }
    drawn::setPlaceKnown(true);
}

// Moves inside their bands mark nothing; a move after one of its ancestors changed or moved
// itself in the same frame marks, whatever other moves below that ancestor came before it
// (the frame's moves are settled together), and whether or not the icons moved inside their bands
// in a frame before (their climbs kept then).
TEST_P(DrawnBoundsTest, MovesInsideTheirBandsMarkOnlyAfterAnAncestorChanged) {
    // Who moves, in order: 0 and 1 the icons (each two levels below the holder), 'h' the holder
    // (with a band of its own or not), 'a' a child added to the holder.
    struct Case {
        const char* name;
        std::string order;
        bool holderBand;
        bool marked[2];
    };
    const Case cases[] = {
        {"icons alone", "01", true, {false, false}},
        {"icons alone, again", "0101", true, {false, false}},
        {"the holder moving inside its band between", "0h1", true, {false, true}},
        {"the holder moved and marked between", "0h1", false, {false, true}},
        {"a child added to the holder between", "0a1", true, {false, true}},
        {"the holder first", "h01", true, {true, true}},
        {"the holder last", "01h", true, {false, false}},
    };
    for (const bool kept : {true, false})
        for (const bool movedBefore : {false, true})
            for (const bool deferred : {true, false})
                for (const auto& c : cases) {
                    drawn::setChainsKept(kept);
                    drawn::setMovesDeferred(deferred);
                    const std::string at = std::string(c.name) +
                                           (deferred ? ", moves settled together" : ", moves at once") +
                                           (movedBefore ? ", the icons moved a frame before" : "") +
                                           (kept ? "" : ", every move climbing");
                    auto root = std::make_shared<Sprite>(), holder = std::make_shared<Sprite>();
                    holder->setX(100);
                    root->addChild(holder);
                    std::vector<std::shared_ptr<Shape>> icons;
                    for (int j = 0; j < 2; ++j) {
                        auto inner = std::make_shared<Sprite>();
                        inner->setX(j * 30);
                        icons.push_back(square(0, 10, 8));
                        inner->addChild(icons.back());
                        holder->addChild(inner);
                    }
                    ASSERT_NE(drawn::boundsOf(*root), nullptr) << at;
                    const std::uint64_t walk = drawn::beginWalk();
                    const auto bandAround = [](const DisplayObject& n) {
                        return Rectangle(n.x() - 1, n.y() - 1, 2, 2);
                    };
                    for (const auto& icon : icons)
                        drawn::setBand(*icon, bandAround(*icon), walk);
                    if (c.holderBand) drawn::setBand(*holder, bandAround(*holder), walk);
                    drawn::beginWalk();
                    if (movedBefore) {
                        for (const auto& icon : icons)
                            icon->setY(icon->y() - 0.1);
                        drawn::beginWalk();
                    }
                    for (const char who : c.order) {
                        if (who == 'h') holder->setY(holder->y() + 0.1);
                        if (who == 'a') holder->addChild(square(60, 0, 4));
                        if (who == '0' || who == '1') {
                            auto& icon = *icons[std::size_t(who - '0')];
                            icon.setY(icon.y() + 0.1);
                        }
                    }
                    for (std::size_t j = 0; j < 2; ++j)
                        EXPECT_EQ(drawn::markOf(*icons[j]).mark > walk, c.marked[j]) << at << ", icon " << j;
                }
    drawn::setMovesDeferred(true);
    drawn::setChainsKept(true);
}

// A band's edges that are no float's: a move just past one marks, one just inside does not.
TEST_P(DrawnBoundsTest, MovesJustPastTheEdgesOfABandMark) {
    constexpr double kPast = 1e-9;
    struct Case {
        const char* name;
        double dx, dy;  // from the band's low corner, in its width and height
        bool marked;
    };
    const Case cases[] = {
        {"inside", 0.5, 0.5, false},
        {"past the left edge", -kPast, 0.5, true},
        {"past the right edge", 1 + kPast, 0.5, true},
        {"past the top edge", 0.5, -kPast, true},
        {"past the bottom edge", 0.5, 1 + kPast, true},
        {"just inside the left and top edges", 1e-6, 1e-6, false},
        {"just inside the right and bottom edges", 1 - 1e-6, 1 - 1e-6, false},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto icon = square(10.1, 20.3, 8);
        root->addChild(icon);
        ASSERT_NE(drawn::boundsOf(*root), nullptr);
        const std::uint64_t walk = drawn::beginWalk();
        const Rectangle band(9.4, 19.6, 1.4, 1.4);
        drawn::setBand(*icon, band, walk);
        drawn::beginWalk();
        // Inside its band first, so that its climb is kept when it moves to the place tried.
        icon->setY(20.2);
        drawn::beginWalk();
        icon->setX(c.dx > 1 ? band.right() + (c.dx - 1) : band.x + c.dx * band.width);
        icon->setY(c.dy > 1 ? band.bottom() + (c.dy - 1) : band.y + c.dy * band.height);
        EXPECT_EQ(drawn::markOf(*icon).mark > walk, c.marked) << c.name;
    }
}

// Icons bobbing inside their bands, set in a container of many and in a holder of few, leave
// every box kept above them covering where they are drawn, whatever was measured again between
// their moves (the holder, the container, only a sibling's box).
TEST_P(DrawnBoundsTest, MovesInsideTheirBandsLeaveTheBoxesAboveCoveringThem) {
    struct Case {
        const char* name;
        std::function<void(Sprite& many, Sprite& holder)> between;
    };
    const Case cases[] = {
        {"nothing between", [](Sprite&, Sprite&) {}},
        {"a sibling in the holder drawn again",
         [](Sprite&, Sprite& holder) {
             static_cast<Shape&>(*holder.getChildAt(2)).graphics().drawRect(0, 0, 3, 3);
         }},
        {"a child added to the holder", [](Sprite&, Sprite& holder) { holder.addChild(square(50, 30, 2)); }},
        {"a sibling in the container drawn again",
         [](Sprite& many, Sprite&) {
             static_cast<Shape&>(*many.getChildAt(39)).graphics().drawRect(0, 0, 3, 3);
         }},
        {"a child added to the container", [](Sprite& many, Sprite&) { many.addChild(square(0, 90, 2)); }},
    };
    for (const bool kept : {true, false})
        for (const bool covered : {true, false})
            for (const bool deferred : {true, false})
                for (const auto& c : cases) {
                    drawn::setChainsKept(kept);
                    drawn::setBandsCovered(covered);
                    drawn::setMovesDeferred(deferred);
                    SCOPED_TRACE(std::string(c.name) + (covered ? ", boxes covering the bands" : "") +
                                 (deferred ? ", moves settled together" : ", moves at once") +
                                 (kept ? "" : ", every move climbing"));
                    auto root = std::make_shared<Sprite>(), many = std::make_shared<Sprite>(),
                         holder = std::make_shared<Sprite>();
                    root->addChild(many);
                    std::vector<std::shared_ptr<Shape>> icons;
                    for (int i = 0; i < 38; ++i)
                        icons.push_back(
                            std::static_pointer_cast<Shape>(many->addChild(square(i * 10, 20, 4))));
                    holder->setY(50);
                    for (int j = 0; j < 2; ++j)
                        icons.push_back(
                            std::static_pointer_cast<Shape>(holder->addChild(square(j * 20, 0, 4))));
                    holder->addChild(square(40, 30, 4));  // below the icons: their reach is theirs alone
                    many->addChild(holder);
                    many->addChild(square(0, 80, 4));
                    ASSERT_NE(drawn::boundsOf(*root), nullptr);
                    const std::uint64_t walk = drawn::beginWalk();
                    std::vector<double> start;
                    for (const auto& icon : icons) {
                        start.push_back(icon->y());
                        drawn::setBand(*icon, Rectangle(icon->x() - 1, icon->y() - 1, 2, 2), walk);
                    }
                    drawn::beginWalk();
                    const auto bobTo = [&](double dy) {
                        for (std::size_t k = 0; k < icons.size(); ++k)
                            icons[k]->setY(start[k] + dy);
                    };
                    // What each icon draws, in the root's space (the container is at its origin).
                    const auto covers = [&](const Rectangle& box, const Shape& icon,
                                            const std::string& what) {
                        const double top = icon.y() + (icon.parent() == holder.get() ? holder->y() : 0);
                        EXPECT_TRUE(box.x <= icon.x() && box.right() >= icon.x() + 4 && box.y <= top &&
                                    box.bottom() >= top + 4)
                            << what << " at y " << top;
                    };
                    const auto check = [&](const char* when) {
                        SCOPED_TRACE(when);
                        const Rectangle* all = drawn::boundsOf(*root);
                        ASSERT_NE(all, nullptr);
                        const auto* kept = drawn::childBoxesOf(*many);
                        ASSERT_NE(kept, nullptr);
                        for (const auto& icon : icons) {
                            covers(*all, *icon, "the root's bounds");
                            if (icon->parent() == holder.get()) continue;
                            const auto at =
                                std::find_if(kept->begin(), kept->end(),
                                             [&](const drawn::ChildBox& k) { return k.node == icon.get(); });
                            ASSERT_NE(at, kept->end());
                            covers(at->box, *icon, "its box in the container");
                        }
                        const Rectangle* inHolder = drawn::boundsOf(*holder);
                        ASSERT_NE(inHolder, nullptr);
                        Rectangle shifted = *inHolder;
                        shifted.y += holder->y();
                        for (std::size_t j = icons.size() - 2; j < icons.size(); ++j)
                            covers(shifted, *icons[j], "the holder's bounds");
                    };
                    bobTo(0.6);
                    check("bobbed down");
                    c.between(*many, *holder);
                    check("after the change");
                    bobTo(-0.9);
                    check("bobbed up");
                    bobTo(0.9);
                    check("bobbed down again");
                }
    drawn::setBandsCovered(true);
    drawn::setMovesDeferred(true);
    drawn::setChainsKept(true);
}

// The list of children meeting a view, kept across changes, is the one a pass over every kept
// box gives: children moved in, out and about, grown, emptied, hidden, added, taken off, put in
// another order, a grandchild moved, another view asked for.
TEST_P(DrawnBoundsTest, ChildrenMeetingAViewAreThoseWhoseBoxesMeetItAfterEveryChange) {
    auto root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> kids;
    for (int i = 0; i < 40; ++i)
        kids.push_back(std::static_pointer_cast<Shape>(root->addChild(square(i * 10, 0, 5))));
    // A holder whose square lies off the view until it moves.
    auto holder = std::make_shared<Sprite>();
    auto inner = square(0, 0, 5);
    holder->addChild(inner);
    holder->setX(300);
    root->addChild(holder);
    const Rectangle view(95, -5, 100, 20), other(-5, -5, 60, 20);
    struct Case {
        const char* name;
        std::function<void()> change;
        const Rectangle* asked;
    };
    const Case cases[] = {
        {"the first look", [] {}, &view},
        {"one moved into the view", [&] { kids[30]->setX(120); }, &view},
        {"one moved out of it", [&] { kids[12]->setY(400); }, &view},
        {"one moved within it", [&] { kids[14]->setX(141); }, &view},
        {"one moved about outside", [&] { kids[2]->setX(25); }, &view},
        {"one at the edge moved just out", [&] { kids[19]->setX(195); }, &view},
        {"and just in again", [&] { kids[19]->setX(194.5); }, &view},
        {"one's graphics grown into it",
         [&] {
             kids[35]->graphics().clear();
             kids[35]->graphics().beginFill(0xff0000);
             kids[35]->graphics().drawRect(-250, 0, 260, 5);
         },
         &view},
        {"one's graphics emptied", [&] { kids[15]->graphics().clear(); }, &view},
        {"one hidden", [&] { kids[16]->setVisible(false); }, &view},
        {"and shown", [&] { kids[16]->setVisible(true); }, &view},
        {"a grandchild moved into it", [&] { inner->setX(-150); }, &view},
        {"one added in it", [&] { root->addChildAt(square(150, 2, 3), 5); }, &view},
        {"one taken off", [&] { root->removeChildAt(13); }, &view},
        {"two put in another order", [&] { root->setChildIndex(kids[17].get(), 0); }, &view},
        {"another view", [] {}, &other},
        {"moved in the other", [&] { kids[20]->setX(30); }, &other},
        {"the first view again", [] {}, &view},
        {"many moved at once",
         [&] {
             for (int i = 0; i < 40; i += 2)
                 kids[std::size_t(i)]->setX(kids[std::size_t(i)]->x() + 7);
         },
         &view},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawn::beginWalk();
        c.change();
        const auto* meeting = drawn::childrenMeeting(*root, *c.asked);
        const auto* boxes = drawn::childBoxesOf(*root);
        ASSERT_NE(boxes, nullptr);
        const auto& children = root->children();
        bool inOrder = boxes->size() == children.size();
        for (std::size_t i = 0; inOrder && i < boxes->size(); ++i)
            inOrder = (*boxes)[i].node == children[i].get();
        // Boxes kept in a former order until measured again: no list then.
        if (!inOrder) {
            EXPECT_EQ(meeting, nullptr);
            root->removeChildAt(0);
            root->addChildAt(kids[17], 0);  // the same order, measured again
            meeting = drawn::childrenMeeting(*root, *c.asked);
            boxes = drawn::childBoxesOf(*root);
        }
        ASSERT_NE(meeting, nullptr);
        std::vector<std::uint32_t> expected;
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            const Rectangle& b = (*boxes)[i].box;
            if (!b.isEmpty() && b.intersects(*c.asked)) expected.push_back(std::uint32_t(i));
        }
        EXPECT_EQ(*meeting, expected);
    }
}

// Pictures and texts are watched once measured, and only they: a walk tells so from the node's
// record, which still gives the node's marks and is watched no more once the node went.
TEST_P(DrawnBoundsTest, OnlyMeasuredPicturesAndTextsAreWatched) {
    auto root = std::make_shared<Sprite>();
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
    auto text = std::make_shared<TextField>();
    text->setText("12");
    auto shape = square(0, 0, 4);
    auto hidden = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
    hidden->setVisible(false);
    auto apart = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));  // never measured
    for (const auto& n : std::initializer_list<std::shared_ptr<DisplayObject>>{picture, text, shape, hidden})
        root->addChild(n);
    drawn::markOf(*apart);
    drawn::markOf(*hidden);
    ASSERT_NE(drawn::boundsOf(*root), nullptr);
    struct Case {
        const char* name;
        const DisplayObject& node;
        bool watched;
    };
    const Case cases[] = {
        {"a measured picture", *picture, true},
        {"a measured text", *text, true},
        {"a shape", *shape, false},
        {"a hidden picture", *hidden, false},
        {"a picture never measured", *apart, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawn::revisionWatched(c.node), c.watched) << c.name;
        const drawn::Mark mark = drawn::markOf(c.node);
        drawn::Mark at{};
        // Read through the node's link only.
        ASSERT_EQ(drawn::markAt(c.node.drawnRecord(), c.node, mark.serial, at), GetParam().nodeLink)
            << c.name;
        if (GetParam().nodeLink) {
            EXPECT_EQ(at.mark, mark.mark) << c.name;
        }
    }
    // A new picture's revision marks it (read before the next walk), through its record too.
    const std::uint64_t walk = drawn::beginWalk();
    picture->setBitmapData(std::make_shared<BitmapData>(6, 6));
    drawn::refresh();
    EXPECT_TRUE(drawn::changedSince(picture->drawnRecord(), walk));
    EXPECT_FALSE(drawn::changedSince(shape->drawnRecord(), walk));
    root->removeChild(picture.get());
    picture.reset();
    auto again = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
    drawn::markOf(*again);
    EXPECT_FALSE(drawn::revisionWatched(*again));
}

INSTANTIATE_TEST_SUITE_P(EverySwitch, DrawnBoundsTest,
                         ::testing::Values(Switches{true, true}, Switches{true, false}, Switches{false, true},
                                           Switches{false, false}));

// The node link turned off and on again while records live: every node keeps its record (the same
// serial), nodes going meanwhile are forgotten, and a graphics change still reaches the parent.
TEST(DrawnBoundsSwitchTest, RecordsOutliveTurningTheNodeLinkOffAndOn) {
    for (const bool quick : {true, false}) {
        drawn::setQuickLookup(quick);
        drawn::setNodeLink(true);
        auto root = std::make_shared<Sprite>();
        std::vector<std::shared_ptr<DisplayObject>> shapes;
        for (int i = 0; i < 60; ++i)
            shapes.push_back(root->addChild(square(i, 0, 1)));
        ASSERT_NE(drawn::boundsOf(*root), nullptr);
        std::vector<std::uint64_t> serials;
        for (const auto& s : shapes)
            serials.push_back(drawn::markOf(*s).serial);
        const std::uint64_t highest = *std::max_element(serials.begin(), serials.end());

        drawn::setNodeLink(false);
        for (std::size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(drawn::markOf(*shapes[i]).serial, serials[i]) << "quick " << quick << ", shape " << i;
        for (std::size_t i = 1; i < shapes.size(); i += 2) {
            root->removeChild(shapes[i].get());
            shapes[i].reset();
        }
        auto fresh = root->addChild(square(0, 0, 1));
        EXPECT_GT(drawn::markOf(*fresh).serial, highest);
        const std::uint64_t freshSerial = drawn::markOf(*fresh).serial;

        drawn::setNodeLink(true);
        for (std::size_t i = 0; i < shapes.size(); i += 2)
            EXPECT_EQ(drawn::markOf(*shapes[i]).serial, serials[i]) << "quick " << quick << ", shape " << i;
        EXPECT_EQ(drawn::markOf(*fresh).serial, freshSerial);
        ASSERT_NE(drawn::boundsOf(*root), nullptr);
        auto& kept = static_cast<Shape&>(*shapes[2]);
        kept.graphics().beginFill(0x0000ff);
        kept.graphics().drawRect(0, 0, 500, 500);
        const Rectangle* after = drawn::boundsOf(*root);
        ASSERT_NE(after, nullptr);
        EXPECT_GE(after->width, 500);
    }
    drawn::setQuickLookup(true);
}

}  // namespace
