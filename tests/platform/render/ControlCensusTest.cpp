// The control census on small trees of the faults it is for: a button covered by a transparent
// sibling, a button whose picture has taps switched off, a window over another, clipped list cells;
// a control its class marks inert is passed over. Its further checks: a list of five in a window
// of three, a label too narrow for its text, a button under another, a guide's panel over its
// target; each passes once mended.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FilledBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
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
    ControlCensus::WindowOf windowOf() {
        return [this](const platform::display::DisplayObject* n) {
            for (; n; n = n->parent())
                for (auto* w : windows)
                    if (n == w) return n;
            return static_cast<const platform::display::DisplayObject*>(nullptr);
        };
    }
    ControlCensus::Result census() {
        return ControlCensus::check(
            h.stage(), h.stage(), h.app().input(), windowOf(),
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

namespace {

using platform::display::Rectangle;
using platform::display::TextField;

std::vector<std::string> faultsOf(const std::vector<ControlCensus::Fault>& faults) {
    std::vector<std::string> out;
    for (const auto& f : faults)
        out.push_back(f.control + ": " + f.why);
    return out;
}

// Five cells of 30 in a clip of 90: two lie below it.
std::shared_ptr<Sprite> listOfFive(Sprite& win) {
    auto list = std::make_shared<Sprite>();
    list->setName("list");
    list->setX(100);
    list->setY(100);
    auto content = std::make_shared<Sprite>();
    content->setName("content");
    content->setScrollRect(Rectangle{0, 0, 80, 90});
    for (int i = 0; i < 5; ++i)
        content->addChild(button("item" + std::to_string(i), 0, i * 30));
    list->addChild(content);
    win.addChild(list);
    return list;
}

TEST_F(ControlCensusTest, ContentOutOfReachUntilSomethingScrollsIt) {
    auto win = window("panel");
    auto list = listOfFive(*win);
    auto faults = ControlCensus::outOfReach(h.stage(), h.stage());
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_EQ(faults[0].control, "panel/list/content");
    EXPECT_NE(faults[0].why.find("2 texts or controls"), std::string::npos) << faults[0].why;
    EXPECT_NE(faults[0].why.find("panel/list/content/item3"), std::string::npos) << faults[0].why;
    // A scroll bar's target listens for the wheel and for a press to drag it.
    list->addEventListener(platform::events::MouseEvent::MOUSE_WHEEL, [](platform::events::Event&) {});
    EXPECT_TRUE(ControlCensus::outOfReach(h.stage(), h.stage()).empty());

    // Half a panel past the stage's right edge; a panel put away wholly off it is not cut.
    h.stage().removeChildren();
    windows.clear();
    auto side = window("side");
    side->removeChildren();
    side->addChild(button("far", 760, 10));
    side->addChild(button("away", 900, 10));
    faults = ControlCensus::outOfReach(h.stage(), h.stage());
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_EQ(faults[0].control, "side");
    EXPECT_NE(faults[0].why.find("the stage's edge"), std::string::npos) << faults[0].why;
    side->getChildByName("far")->setX(700);
    EXPECT_TRUE(ControlCensus::outOfReach(h.stage(), h.stage()).empty());
}

TEST_F(ControlCensusTest, AListThatMakesCellsOnlyForWhatShows) {
    auto win = window("panel");
    auto list = std::make_shared<Sprite>();
    list->setName("rewards");
    win->addChild(list);
    struct Case {
        const char* name;
        ControlCensus::Held held;
        const char* mark;  // cut, with its reason
        bool fault;
    };
    const Case cases[] = {
        {"five items in three rows, nothing scrolls", {5, 0, 3, false}, nullptr, true},
        {"the same with a scroll bar", {5, 0, 3, true}, nullptr, false},
        {"the same, marked to show the first three", {5, 0, 3, false}, "the best three of the draw", false},
        {"three in three", {3, 0, 3, false}, nullptr, false},
        {"scrolled to the last three of five, nothing scrolls back", {5, 2, 3, false}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::render::ControlMarks::markCut(*list, c.mark ? c.mark : "");
        const auto faults =
            ControlCensus::outOfReach(h.stage(), h.stage(), [&](const platform::display::DisplayObject& n) {
                return &n == list.get() ? std::optional(c.held) : std::nullopt;
            });
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << ::testing::PrintToString(faultsOf(faults));
        if (c.fault && !faults.empty()) {
            EXPECT_EQ(faults[0].control, "panel/rewards");
        }
    }
}

TEST_F(ControlCensusTest, TextCutOffByItsBoxOrAClip) {
    auto win = window("panel");
    auto label = std::make_shared<TextField>();
    label->setName("title");
    label->setX(100);
    label->setY(100);
    win->addChild(label);
    label->setText("神兽");
    const double perChar = label->textWidth() / 2;
    label->setText("一二三四五六七八九十一二三四五六七八九十");  // 20 characters
    label->setWidth(perChar * 10 + 4);
    label->setHeight(label->textHeight() + 4);
    auto faults = ControlCensus::cutText(h.stage(), h.stage());
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_EQ(faults[0].control, "panel/title");
    EXPECT_EQ(faults[0].check, ControlCensus::Check::Text);
    // Mended by a box that holds it, or cut by the code to its limit with an ellipsis.
    label->setWidth(perChar * 20 + 6);
    EXPECT_TRUE(ControlCensus::cutText(h.stage(), h.stage()).empty());
    label->setWidth(perChar * 10 + 4);
    label->setText("一二三四五六七八…");
    EXPECT_TRUE(ControlCensus::cutText(h.stage(), h.stage()).empty());

    // Two lines in a box of one.
    label->setText("一二三\n四五六");
    label->setHeight(label->textHeight() / 2 + 4);
    EXPECT_EQ(ControlCensus::cutText(h.stage(), h.stage()).size(), 1u);
    platform::render::ControlMarks::markCut(*label, "the first line of the notice");
    EXPECT_TRUE(ControlCensus::cutText(h.stage(), h.stage()).empty());
    platform::render::ControlMarks::markCut(*label, "");

    // A text that fits its box, in a holder clipping it that nothing scrolls.
    label->setText("一二三");
    label->setHeight(label->textHeight() + 4);
    win->removeChild(label.get());
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    holder->setScrollRect(Rectangle{0, 0, 300, 300});
    holder->setX(-50);
    holder->addChild(label);
    label->setX(280);
    win->addChild(holder);
    faults = ControlCensus::cutText(h.stage(), h.stage());
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_NE(faults[0].why.find("the clip of panel/holder"), std::string::npos) << faults[0].why;
    label->setX(100);
    EXPECT_TRUE(ControlCensus::cutText(h.stage(), h.stage()).empty());
}

TEST_F(ControlCensusTest, AControlUnderAnother) {
    auto win = window("panel");
    win->removeChildren();  // the buttons are drawn in its background's colour
    auto under = button("sell", 100, 100);
    auto over = button("buy", 100 + 80 * 2.0 / 3, 100);  // over its right third
    win->addChild(under);
    win->addChild(over);
    const auto covered = [&] {
        return ControlCensus::covered(h.stage(), h.stage(), h.app().input(), windowOf(),
                                      [this](double x, double y) { return h.pixel(int(x), int(y)); });
    };
    auto faults = covered();
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_EQ(faults[0].control, "panel/sell");
    EXPECT_NE(faults[0].why.find("goes to panel/buy"), std::string::npos) << faults[0].why;
    // The centre alone answers: the old census passes it.
    EXPECT_TRUE(census().faults.empty());
    over->setX(190);
    EXPECT_TRUE(covered().empty());
    // Its hit area past its picture, under the next one: where it draws nothing, nothing of it is
    // covered.
    under->addChild(box(80, 0, 40, 30, 0));
    EXPECT_TRUE(covered().empty()) << ::testing::PrintToString(faultsOf(covered()));
    under->removeChildAt(1);
    // A badge set on the button, and a window over it, are no covers.
    auto badge = button("badge", 0, 0);
    badge->setScaleX(0.25);
    badge->setScaleY(0.5);
    badge->setX(150);
    badge->setY(100);
    win->addChild(badge);
    auto popup = window("popup");
    popup->removeChildren();
    popup->addChild(button("close", 110, 110));
    EXPECT_TRUE(covered().empty()) << ::testing::PrintToString(faultsOf(covered()));
}

TEST_F(ControlCensusTest, AGuidesPanelLeavesItsTargetWhole) {
    auto scene = window("scene");
    scene->removeChildren();
    scene->addChild(button("build", 100, 100));
    scene->addChild(button("shop", 300, 100));
    // The guide: an invisible blocker with a hole over build, a panel and a skip button.
    auto guide = window("guide");
    guide->removeChildren();
    auto blocker = std::make_shared<Sprite>();
    blocker->graphics().beginFill(0, 0);
    blocker->graphics().drawRect(0, 0, 800, 480);
    blocker->graphics().drawRect(95, 95, 90, 40);
    blocker->graphics().endFill();
    blocker->addEventListener(platform::events::MouseEvent::CLICK, [](platform::events::Event&) {});
    platform::render::ControlMarks::markBlocker(*blocker, "the guide's: only its target takes a tap");
    guide->addChild(blocker);
    auto panel = button("guidePanel", 160, 90);
    guide->addChild(panel);
    const auto covered = [&] {
        return ControlCensus::covered(h.stage(), h.stage(), h.app().input(), windowOf(),
                                      [this](double x, double y) { return h.pixel(int(x), int(y)); });
    };
    auto faults = covered();
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faultsOf(faults));
    EXPECT_EQ(faults[0].control, "scene/build");
    EXPECT_NE(faults[0].why.find("guide/guidePanel"), std::string::npos) << faults[0].why;
    // Moved off the hole, it covers nothing the step lets the player tap; shop lies under the blocker.
    panel->setY(200);
    EXPECT_TRUE(covered().empty()) << ::testing::PrintToString(faultsOf(covered()));
}

}  // namespace
