// The window stack over the panel layer, on the shared headless stage.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/MyDialog.h"
#include "osvan/core/managers/LayerManager.h"
#include "osvan/core/managers/WindowStackManager.h"

using osvan::core::components::Component;
using osvan::core::components::MyDialog;
using osvan::core::managers::WindowStackManager;

namespace {

class WindowStackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::ui();
        // The list holds copies of the shared pointers, but they point to the same windows, so the
        // flag reaches a, b and c. Tests about centring switch it off themselves.
        for (auto& w : {a, b, c})
            w->fullScreen = true;
    }
    void TearDown() override {
        // The stack is shared between tests, so it is emptied from the top down. The loop ends
        // because each hideWindow takes its window off the list.
        while (!stack().windows().empty())
            stack().hideWindow(stack().windows().back());
    }
    WindowStackManager& stack() { return *WindowStackManager::instance(); }
    // Lists the windows from bottom to top, the last one being the one shown.
    std::vector<MyDialog*> order() {
        std::vector<MyDialog*> o;
        for (auto& w : stack().windows())
            o.push_back(w.get());
        return o;
    }
    // Only the top window is in the display tree.
    void expectOnlyTopShown() {
        // Checks both directions: the top window must be a child of the stack, and each window
        // below it must not be.
        for (auto& w : stack().windows())
            EXPECT_EQ(w->parent() == &stack(), w.get() == stack().top()) << w.get();
    }

    std::shared_ptr<MyDialog> a = Component::create<MyDialog>(), b = Component::create<MyDialog>(),
                              c = Component::create<MyDialog>();
};

TEST_F(WindowStackTest, LivesAboveThePanelLayer) {
    EXPECT_EQ(stack().parent(), osvan::core::managers::LayerManager::windowStackHost().get());
}

TEST_F(WindowStackTest, OrderAfterShowAndHideSequences) {
    struct Step {
        char op;  // s show, h hide
        char win;
        const char* expected;
    };
    // The steps build on each other, so a row's result is the starting point of the next. The text
    // lists the stack from bottom to top: showing a on "abc" takes it out and puts it last, giving
    // "bca".
    const Step steps[] = {
        {'s', 'a', "a"},   {'s', 'b', "ab"},  {'s', 'b', "ab"},  // already on top: nothing
        {'s', 'c', "abc"}, {'s', 'a', "bca"},                    // in the stack: moved up, not twice
        {'h', 'c', "ba"},                                        // the one given, not the top
        {'h', 'a', "b"},   {'h', 'a', "b"},                      // not in the stack: nothing
        {'h', 'b', ""},
    };
    // Any letter other than a and b means window c.
    auto win = [&](char n) { return n == 'a' ? a : n == 'b' ? b : c; };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + s.win);
        if (s.op == 's')
            stack().showWindow(win(s.win));
        else
            stack().hideWindow(win(s.win));
        std::vector<MyDialog*> want;
        for (const char* p = s.expected; *p; ++p)
            want.push_back(win(*p).get());
        EXPECT_EQ(order(), want);
        expectOnlyTopShown();
    }
}

TEST_F(WindowStackTest, MaskSitsBehindTheTopWindowOnlyWhenAsked) {
    stack().showWindow(a, true);
    ASSERT_TRUE(stack().masked());
    // Child 0 must be something other than the window, since an index is not below itself. That is
    // the mask, lying behind a.
    EXPECT_LT(stack().getChildIndex(stack().getChildAt(0).get()), stack().getChildIndex(a.get()));
    // The mask follows the latest showWindow call: leaving the argument out removes the one that a
    // had asked for.
    stack().showWindow(b);
    EXPECT_FALSE(stack().masked());
    stack().showWindow(c, true);
    // Hiding the top window brings back b, which was shown without a mask, so the mask of c must
    // go with c.
    stack().hideWindow(c);
    EXPECT_FALSE(stack().masked()) << "the window under it is shown without the mask";
    EXPECT_EQ(b->parent(), &stack());
}

TEST_F(WindowStackTest, APartWindowIsCentredOnTheStage) {
    auto& ctx = osvan::core::utils::Context::getInstance();
    // For a window that is not full screen, the stack itself is moved to centre it, which is why
    // the stack's own x and y are checked.
    a->fullScreen = false;
    stack().showWindow(a);
    EXPECT_DOUBLE_EQ(stack().x(), (ctx.stageWidth() - a->width()) * 0.5);
    EXPECT_DOUBLE_EQ(stack().y(), (ctx.stageHeight() - a->height()) * 0.5);
    b->fullScreen = true;
    stack().showWindow(b);
    // The window on top decides the position. With a full-screen one the stack must return to 0,
    // or the offset left by a would shift b.
    EXPECT_DOUBLE_EQ(stack().x(), 0);
}

}  // namespace
