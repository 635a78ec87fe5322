// The dialog manager and its dialogs on the shared headless stage.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Dialog.h"
#include "osvan/core/managers/DialogManager.h"
#include "platform/events/MouseEvent.h"

using osvan::core::components::Button;
using osvan::core::components::Component;
using osvan::core::components::Dialog;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using osvan::core::managers::DialogManager;

namespace {

// The manager is one instance shared by all tests, so TearDown closes whatever a test left open,
// also after a failed assertion.
class DialogManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { uitest::ui(); }
    void TearDown() override { manager().closeAll(); }
    DialogManager& manager() { return *DialogManager::instance(); }
    // Gives -1 for an object outside the display tree. Comparing with index - 1 therefore still
    // fails when backdrop and dialog are both detached, as -1 is not -2.
    int indexIn(const platform::display::DisplayObject& n) {
        return n.parent() ? n.parent()->getChildIndex(&n) : -1;
    }
};

TEST_F(DialogManagerTest, ClosedByAButtonOrByCodeTellsTheHandler) {
    auto d = Component::create<Dialog>();
    auto ok = Component::create<Button>();
    ok->setName("ok");
    d->addChild(ok);
    std::vector<std::string> got;
    // The bound argument comes first and the closing button's name second. The second may be
    // absent or empty, so both are checked before it is read.
    d->closeHandler = Handler::make(
        [&](const HandlerArgs& a) {
            got.push_back(Handler::arg<std::string>(a, 0) + "/" +
                          (a.size() > 1 && a[1].has_value() ? Handler::arg<std::string>(a, 1) : "none"));
        },
        HandlerArgs{std::string("bound")});
    d->popup();
    ASSERT_TRUE(d->isPopup());
    platform::events::MouseEvent click(platform::events::MouseEvent::CLICK);
    // The dialog hears the click of its child and closes itself, passing on the name "ok". The
    // close() call further down has no button behind it, which gives "none".
    ok->dispatchEvent(click);
    EXPECT_FALSE(d->isPopup());
    d->show();
    d->close();
    EXPECT_EQ(got, (std::vector<std::string>{"bound/ok", "bound/none"}));
}

TEST_F(DialogManagerTest, BackdropStaysDirectlyBelowTheTopmostModal) {
    auto lower = Component::create<Dialog>(), upper = Component::create<Dialog>();
    lower->popup();
    upper->popup();
    // Sitting right under the upper dialog puts the backdrop above the lower one, so the lower
    // dialog is covered as well.
    EXPECT_EQ(indexIn(manager().backdrop()), indexIn(*upper) - 1);
    EXPECT_EQ(manager().modalBox().parent(), &manager());
    upper->close();
    // The backdrop has to move down when the top modal closes, or it would stay above the dialog
    // that is now in front.
    EXPECT_EQ(indexIn(manager().backdrop()), indexIn(*lower) - 1);
    lower->close();
    // The modal box leaves the manager with the last modal dialog, not with the first one closed.
    EXPECT_EQ(manager().modalBox().parent(), nullptr);
}

TEST_F(DialogManagerTest, CloseOtherAndCentring) {
    auto a = Component::create<Dialog>(), b = Component::create<Dialog>();
    a->setSize(200, 100);
    a->show();
    // The argument true closes the other dialogs before this one opens.
    b->show(true);
    EXPECT_FALSE(a->isPopup());
    EXPECT_TRUE(b->isPopup());
    const auto& ctx = osvan::core::utils::Context::getInstance();
    a->show();
    // The position comes from the stage size and the dialog's own width: on a stage 800 wide, a
    // dialog of 200 would stand at 300.
    EXPECT_DOUBLE_EQ(a->x(), (ctx.stageWidth() - a->width()) * 0.5);
    a->popup();
    // Closing the others works for modal dialogs too, and the backdrop must end up under b
    // although a was the modal one before.
    b->popup(true);
    EXPECT_FALSE(a->isPopup());
    EXPECT_EQ(indexIn(manager().backdrop()), indexIn(*b) - 1);
}

}  // namespace
