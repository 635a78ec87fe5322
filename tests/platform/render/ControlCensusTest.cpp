// The control census on small trees of the faults it is for: a button covered by a transparent
// sibling, a button whose picture has taps switched off, a window over another, clipped list cells;
// a control its class marks inert is passed over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FilledBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlCensus.h"
#include "platform/render/ControlMarks.h"
#include "platform/render/TestHarness.h"

using platform::display::Shape;
using platform::display::Sprite;
using platform::render::ControlCensus;

namespace {

using rendertest::box;

// A picture component: a sprite holding what it draws.
std::shared_ptr<Sprite> picture(double x, double y, double w, double h) {
    auto p = std::make_shared<Sprite>();
    p->addChild(box(0, 0, w, h));
    p->setX(x);
    p->setY(y);
    return p;
}

// A button: a sprite drawn by a picture child, listening for clicks.
std::shared_ptr<Sprite> button(const std::string& name, double x, double y) {
    auto b = std::make_shared<Sprite>();
    b->setName(name);
    b->addChild(picture(0, 0, 80, 30));
    b->setX(x);
    b->setY(y);
    b->addEventListener(platform::events::MouseEvent::CLICK, [](platform::events::Event&) {});
    return b;
}

class ControlCensusTest : public ::testing::Test {
  protected:
    std::shared_ptr<Sprite> window(const std::string& name) {
        auto w = std::make_shared<Sprite>();
        w->setName(name);
        w->addChild(box(0, 0, 800, 480));  // its background
        h.stage().addChild(w);
        windows.push_back(w.get());
        return w;
    }
    ControlCensus::Result census() {
        return ControlCensus::check(
            h.stage(), h.stage(), h.app().input(),
            [this](const platform::display::DisplayObject* n) {
                for (; n; n = n->parent())
                    for (auto* w : windows)
                        if (n == w) return n;
                return static_cast<const platform::display::DisplayObject*>(nullptr);
            },
            [this](double x, double y) { return h.pixel(static_cast<int>(x), static_cast<int>(y)); });
    }
    platform::render::TestHarness h;
    std::vector<const platform::display::DisplayObject*> windows;
};

TEST_F(ControlCensusTest, EachFaultIsFoundAndTheSoundCaseIsNot) {
    struct Case {
        const char* name;
        std::function<void(Sprite& win, Sprite& ok)> breakIt;
        const char* faultyControl;  // nullptr: no fault
        const char* takenBy;
    };
    const Case cases[] = {
        {"sound", [](Sprite&, Sprite&) {}, nullptr, ""},
        {"covered by a transparent sibling",
         [](Sprite& win, Sprite&) { win.addChild(box(90, 90, 120, 50, 0)); }, "panel/ok", "panel"},
        {"its picture takes no taps", [](Sprite&, Sprite& ok) { ok.getChildAt(0)->setMouseEnabled(false); },
         "panel/ok", "panel"},
        {"an ancestor lets no tap reach its children",
         [](Sprite& win, Sprite&) { win.setMouseChildren(false); }, "panel/ok", ""},
        {"under a drawn dimming of its window (locked, and seen to be)",
         [](Sprite& win, Sprite&) { win.addChild(box(0, 0, 800, 480, 0.4)); }, nullptr, ""},
        {"covered, and marked inert by its class",
         [](Sprite& win, Sprite& ok) {
             win.addChild(box(90, 90, 120, 50, 0));
             platform::render::ControlMarks::markInert(ok, "locked until the next level");
         },
         nullptr, ""},
        {"hidden", [](Sprite&, Sprite& ok) { ok.setVisible(false); }, nullptr, ""},
        {"off the stage", [](Sprite&, Sprite& ok) { ok.setX(900); }, nullptr, ""},
        {"half off the stage", [](Sprite&, Sprite& ok) { ok.setX(760); }, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.stage().removeChildren();
        windows.clear();
        auto win = window("panel");
        auto ok = button("ok", 100, 100);
        win->addChild(ok);
        c.breakIt(*win, *ok);
        const auto result = census();
        if (!c.faultyControl) {
            EXPECT_TRUE(result.faults.empty()) << result.faults[0].control << ": " << result.faults[0].why;
            continue;
        }
        ASSERT_EQ(result.faults.size(), 1u);
        EXPECT_EQ(result.faults[0].control, c.faultyControl);
        EXPECT_NE(result.faults[0].why.find(c.takenBy), std::string::npos) << result.faults[0].why;
    }
}

TEST_F(ControlCensusTest, AControlUnderAnotherWindowOrClippedAwayIsNotTried) {
    auto below = window("island");
    below->addChild(button("build", 100, 100));
    auto popup = window("popup");
    popup->addChild(button("close", 300, 300));
    // A list whose second cell is scrolled out of its window, and a third half in it.
    auto list = std::make_shared<Sprite>();
    list->setScrollRect(platform::display::Rectangle{0, 0, 200, 50});
    list->setX(500);
    list->setY(20);
    list->addChild(button("cell1", 0, 0));
    list->addChild(button("cell2", 0, 200));
    list->addChild(button("cell3", 100, 35));
    popup->addChild(list);
    const auto result = census();
    EXPECT_TRUE(result.faults.empty()) << result.faults[0].control << ": " << result.faults[0].why;
    EXPECT_EQ(result.tried, 4u) << "build, close, cell1 and the shown part of cell3";
}

TEST_F(ControlCensusTest, AContainerListeningForItsChildrenAnswersWhereOneShows) {
    auto face = window("face");
    face->removeChildren();  // a face without a background: the island shows around its buttons
    auto bar = std::make_shared<Sprite>();
    bar->setName("bar");
    bar->addChild(picture(0, 0, 40, 40));
    bar->addChild(picture(0, 400, 40, 40));
    bar->addEventListener(platform::events::MouseEvent::CLICK, [](platform::events::Event&) {});
    face->addChild(bar);
    EXPECT_TRUE(census().faults.empty());
    bar->getChildAt(0)->setMouseEnabled(false);
    bar->getChildAt(1)->setMouseEnabled(false);
    const auto result = census();
    ASSERT_EQ(result.faults.size(), 1u);
    EXPECT_EQ(result.faults[0].control, "face/bar");
    EXPECT_NE(result.faults[0].why.find("nothing"), std::string::npos) << result.faults[0].why;
}

}  // namespace
