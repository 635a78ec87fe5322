// Leaving the windows on the screen: by a close button, from the cover around a popup, through a
// question a close button asks; a window whose close button is gone, covered or dead cannot be
// left, and one marked as staying ends the check without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FilledBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlMarks.h"
#include "platform/render/TestHarness.h"
#include "platform/render/WayOut.h"

using platform::display::DisplayObject;
using platform::display::Shape;
using platform::display::Sprite;
using platform::events::MouseEvent;
using platform::render::WayOut;

namespace {

using rendertest::box;

// Each case builds windows in a stage, and `leave` hands `WayOut::leaveAll` a callback that lists
// the ones still shown. Clicks on the buttons or covers run listeners that call `close`, which
// takes a window off both the stage and the lists, so the next listing reflects what the click
// did. The result is then compared with the names of the windows left, stuck or staying.
class WayOutTest : public ::testing::Test {
  public:  // the cases' builders below use it
    // A 400 × 300 window in the middle of the stage, over a cover of the whole stage.
    std::shared_ptr<Sprite> window(const std::string& name) {
        auto cover = std::make_shared<Sprite>();
        cover->addChild(box(0, 0, 800, 480, 0.5));
        // The cover goes on the stage before its window and as a sibling, not a parent: the window
        // lies over it from (200, 90) to (600, 390), and a click on the window does not bubble to
        // the cover's listeners.
        h.stage().addChild(cover);
        auto w = std::make_shared<Sprite>();
        w->setName(name);
        w->addChild(box(0, 0, 400, 300));
        w->setX(200);
        w->setY(90);
        h.stage().addChild(w);
        shown.push_back(w);
        covers.push_back(cover);
        return w;
    }
    // Does nothing for a window no longer shown, so a listener may run again after its window
    // went.
    void close(const Sprite* w) {
        const auto at = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.get() == w; });
        if (at == shown.end()) return;
        // The index is taken before `shown` is erased from, as `at` is invalid afterwards and the
        // same place is still needed in `covers`.
        const auto i = at - shown.begin();
        h.stage().removeChild(shown[i].get());
        h.stage().removeChild(covers[i].get());
        shown.erase(at);
        covers.erase(covers.begin() + i);
    }
    // A button of the window that runs `then` on a click.
    std::shared_ptr<Sprite> button(Sprite& w, const std::string& name, std::function<void()> then) {
        // It spans 350 to 390 across and 10 to 50 down in the window; a second button at the same
        // place would cover it unless moved.
        auto b = std::make_shared<Sprite>();
        b->setName(name);
        b->addChild(box(0, 0, 40, 40));
        b->setX(350);
        b->setY(10);
        b->addEventListener(MouseEvent::CLICK, [then](platform::events::Event&) { then(); });
        w.addChild(b);
        return b;
    }
    WayOut::Result leave() {
        return WayOut::leaveAll(
            h,
            [this] {
                // Topmost first: windows are appended as they open, so the list is walked
                // backwards. The pointers are plain and hold only while `shown` keeps the windows.
                std::vector<const DisplayObject*> top;
                for (auto it = shown.rbegin(); it != shown.rend(); ++it)
                    top.push_back(it->get());
                return top;
            },
            5);
    }
    platform::render::TestHarness h;
    // Parallel lists in opening order: `covers[i]` belongs to `shown[i]`, so both must grow and
    // shrink together.
    std::vector<std::shared_ptr<Sprite>> shown, covers;
};

TEST_F(WayOutTest, EachWindowIsLeftByItsWayOutOrTheStuckOneIsNamed) {
    struct Case {
        const char* name;
        std::function<void(WayOutTest&, Sprite& w)> build;
        const char* stuck;  // nullptr: every window left
        // The last entry expected in `result.left`; read only when `stuck` is null.
        const char* leftBy;
    };
    const Case cases[] = {
        {"its close button",
         [](WayOutTest& t, Sprite& w) { t.button(w, "closeBtn", [&t, &w] { t.close(&w); }); }, nullptr,
         "panel by panel/closeBtn"},
        {"its return button, before a cancel that does nothing",
         [](WayOutTest& t, Sprite& w) {
             // Moved to 300 to 340, clear of the return button at 350, so both can be clicked and
             // the choice rests on more than which one is on top.
             t.button(w, "cancelBtn", [] {})->setX(300);
             t.button(w, "returnBtn", [&t, &w] { t.close(&w); });
         },
         nullptr, "panel by panel/returnBtn"},
        {"the cover around a popup",
         [](WayOutTest& t, Sprite& w) {
             // `build` runs right after the panel is opened, so the last cover is the panel's.
             t.covers.back()->addEventListener(MouseEvent::CLICK,
                                               [&t, &w](platform::events::Event&) { t.close(&w); });
         },
         nullptr, "panel by around it"},
        {"a close button asking a question whose close leaves both",
         [](WayOutTest& t, Sprite& w) {
             t.button(w, "closeBtn", [&t, &w] {
                 auto q = t.window("question");
                 // The question is captured as a plain pointer: a shared one would be held by its
                 // own button's listener, a cycle that never frees it.
                 t.button(*q, "closeBtn", [&t, &w, q = q.get()] {
                     t.close(q);
                     t.close(&w);
                 });
             });
         },
         nullptr, "question by question/closeBtn"},
        {"its close button removed", [](WayOutTest&, Sprite&) {}, "panel (tried: around it)", nullptr},
        {"its close button under a transparent sibling",
         [](WayOutTest& t, Sprite& w) {
             t.button(w, "closeBtn", [&t, &w] { t.close(&w); });
             // Added after the button and as large as the window, so it lies over the whole
             // button.
             w.addChild(box(0, 0, 400, 300, 0));
         },
         "panel (tried: around it)", nullptr},
        {"a close button that does nothing", [](WayOutTest& t, Sprite& w) { t.button(w, "closeBtn", [] {}); },
         "panel (tried: panel/closeBtn, around it)", nullptr},
        {"a close button switched inert",
         [](WayOutTest& t, Sprite& w) {
             // The listener would close the window if clicked, so only the mark accounts for the
             // button missing from the tried list.
             auto b = t.button(w, "closeBtn", [&t, &w] { t.close(&w); });
             platform::render::ControlMarks::markInert(*b, "shown locked");
         },
         "panel (tried: around it)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and a stuck case leaves its windows up, so stage and lists
        // are emptied together.
        h.stage().removeChildren();
        shown.clear();
        covers.clear();
        // This pointer keeps the panel alive for the whole case, since the listeners refer to it
        // even after `close` has dropped it from `shown`.
        auto w = window("panel");
        c.build(*this, *w);
        const auto result = leave();
        if (c.stuck) {
            EXPECT_EQ(result.stuck, c.stuck);
            continue;
        }
        EXPECT_EQ(result.stuck, "");
        EXPECT_TRUE(shown.empty());
        // Stops here on an empty list, as `back()` below needs an entry.
        ASSERT_FALSE(result.left.empty());
        EXPECT_EQ(result.left.back(), c.leftBy);
    }
}

TEST_F(WayOutTest, AWindowMarkedAsStayingEndsTheCheckWithItsReason) {
    // It has no button and an idle cover, so it would be reported stuck if the check went on past
    // the window above it.
    auto below = window("island");
    auto loading = window("loading");
    platform::render::ControlMarks::markStays(*loading, "goes when the island has loaded");
    const auto result = leave();
    EXPECT_EQ(result.stuck, "");
    ASSERT_EQ(result.staying.size(), 1u);
    EXPECT_EQ(result.staying[0], "loading: goes when the island has loaded");
    // Both windows are still up: the check closed neither the marked one nor the one below.
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
