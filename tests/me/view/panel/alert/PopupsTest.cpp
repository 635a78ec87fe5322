// The shared popups driven as a player would: shown by their static calls, tapped at stage
// coordinates through the headless harness, read back from the display tree.
#include <gtest/gtest.h>

#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/UiHarness.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/runtime/Random.h"
#include "support/ProjectResources.h"

using namespace me::view::panel::alert::useAlert;
using osvan::core::structure::UIAlertStruct;
using osvan::core::structure::UIPanelStruct;
using platform::display::DisplayObject;

namespace {

// The popups are shared instances reached through static calls, so one left open would leak into
// the next test. Both layers are therefore emptied before and after each test.
class PopupsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override {
        UIAlertStruct::instance()->closeAll();
        UIPanelStruct::instance()->closeAll();
    }
    void TearDown() override { SetUp(); }

    static platform::render::TestHarness& h() { return uitest::ui().harness; }

    // Taps the middle of a node on the stage.
    static void tapOn(const DisplayObject& node) {
        // Local bounds need not start at zero, so their origin is added before converting. Bounds
        // at 10,20 of size 100 by 40 give the local point 60,40.
        const auto b = node.localBounds();
        const auto p = node.localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
        h().tap(p.x, p.y);
    }
    // The assertion returns only from this helper: a null node marks the test as failed and is not
    // dereferenced, but the test's later lines still run.
    static void tapOn(const std::shared_ptr<DisplayObject>& node) {
        ASSERT_TRUE(node);
        tapOn(*node);
    }
    // The layer's inner box, where popups and their covers stand.
    static platform::display::DisplayObjectContainer& alertBox() { return *UIAlertStruct::instance()->box(); }
};

// Both calls to show use the same popup. The second replaces text and callback, so the first
// callback never runs.
TEST_F(PopupsTest, WarningShowsTheLastMessageAndItsOkRunsTheLastCallbackThenHides) {
    std::vector<std::string> calls;
    UIWarnMsgPopup::show("第一条", [&](const std::string& b) { calls.push_back("1:" + b); });
    auto p = UIWarnMsgPopup::show("第二条\r\n消息", [&](const std::string& b) {
        calls.push_back("2:" + b);
        // The callback runs while the warning is still up.
        EXPECT_TRUE(UIWarnMsgPopup::getInstance()->isShown());
    });
    uitest::frame();
    EXPECT_EQ(p->myText->text(), "第二条消息");  // real line breaks are dropped
    ASSERT_TRUE(p->isShown());
    EXPECT_EQ(p->parent(), &alertBox());
    // The modal cover stands directly below the popup at half alpha.
    ASSERT_TRUE(p->modalCover());
    // The cover's index plus one must be the popup's, so nothing can stand between the two.
    EXPECT_EQ(alertBox().getChildIndex(p->modalCover().get()) + 1, alertBox().getChildIndex(p.get()));
    EXPECT_DOUBLE_EQ(p->modalAlpha(), 0.5);

    tapOn(p->btn_ok);
    EXPECT_EQ(calls, std::vector<std::string>{"2:okBtn"});
    EXPECT_FALSE(p->isShown());
    EXPECT_FALSE(p->modalCover()->parent());
}

// The warning runs its callback before it hides. If the callback shows a new message, the hide
// that would follow must not happen, or that message would vanish unseen.
TEST_F(PopupsTest, WarningCallbackThatWarnsAgainKeepsTheNewMessageUp) {
    auto p = UIWarnMsgPopup::show("一", [](const std::string&) { UIWarnMsgPopup::show("二"); });
    uitest::frame();
    tapOn(p->btn_ok);
    EXPECT_TRUE(p->isShown());
    EXPECT_EQ(p->myText->text(), "二");
}

TEST_F(PopupsTest, EscapedLineBreakInAMessageBreaksTheLine) {
    // In this source the text holds a backslash and the letter n, two characters that the popup
    // turns into one line break. Real line breaks in a message are dropped instead.
    auto p = UIWarnMsgPopup::show("上一行\\n下一行");
    EXPECT_EQ(p->myText->text(), "上一行\n下一行");
    EXPECT_EQ(p->myText->textField()->numLines(), 2);
}

// The order is the reverse of the warning's: the question is already hidden when its callback
// runs, so a question asked from inside it simply stays up.
TEST_F(PopupsTest, QuestionHidesBeforeItsCallbackSoTheCallbackMayAskAgain) {
    std::vector<std::string> answers;
    auto p = UIQuerryMsgPopup::show("要继续吗？", [&](const std::string& b) {
        answers.push_back(b);
        EXPECT_FALSE(UIQuerryMsgPopup::getInstance()->isShown());
        // Only OK asks again. The second question brings its own callback, which is the one that
        // receives "cancelBtn".
        if (b == UIQuerryMsgPopup::okBtn)
            UIQuerryMsgPopup::show("再问一次", [&](const std::string& b2) { answers.push_back(b2); });
    });
    uitest::frame();
    tapOn(p->btn_ok);
    EXPECT_TRUE(p->isShown());
    EXPECT_EQ(p->myText->text(), "再问一次");
    uitest::frame();
    tapOn(p->btn_cancel);
    EXPECT_EQ(answers, (std::vector<std::string>{"okBtn", "cancelBtn"}));
    EXPECT_FALSE(p->isShown());
}

TEST_F(PopupsTest, ToastClosesWhenItsFirstCountdownEndsWithTheLatestCallback) {
    std::vector<int> calls;
    auto p = UIInfoMsgAlert::show("一", [&] { calls.push_back(1); });
    h().advance(1000);
    UIInfoMsgAlert::show("二", [&] { calls.push_back(2); });
    EXPECT_EQ(p->myText->text(), "二");
    // This makes 1400 ms since the first show, just short of the 1500 ms countdown. Showing the
    // second message at 1000 ms did not restart it.
    h().advance(400);
    EXPECT_TRUE(p->isShown());
    h().advance(200);  // 1600 ms: the first countdown has ended
    EXPECT_FALSE(p->isShown());
    EXPECT_EQ(calls, std::vector<int>{2});
    // The second countdown began at 1000 ms and ends at 2500. The clock now reads 2600, and the
    // callback must not have run again.
    h().advance(1000);  // the second countdown finds it hidden
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(PopupsTest, TapOnTheToastClosesItAtOnceAndCancelsItsCountdown) {
    int calls = 0;
    auto p = UIInfoMsgAlert::show("提示", [&] { ++calls; });
    h().advance(300);
    tapOn(p->myText);
    EXPECT_FALSE(p->isShown());
    EXPECT_EQ(calls, 1);
    UIInfoMsgAlert::show("下一条");
    // The second toast was shown at 300 ms, so its own countdown lasts until 1800. The clock is
    // now at 1600, past the cancelled end and before the new one.
    h().advance(1300);  // the cancelled countdown would have ended at 1500 from the first show
    EXPECT_TRUE(p->isShown());
}

TEST_F(PopupsTest, InformationTipStandsInThePanelLayerAndClosesOnlyByItsButton) {
    auto tip = UIInfoTipAlert::show("建筑说明");
    auto warn = UIWarnMsgPopup::show("警告");
    uitest::frame();
    EXPECT_EQ(tip->parent(), UIPanelStruct::instance()->box().get());
    EXPECT_EQ(tip->txt->text(), "建筑说明");
    // Alerts are drawn above the panel layer.
    auto* stage = &h().stage();
    EXPECT_TRUE(stage->contains(warn.get()));
    // The warning goes first because its modal cover would take the taps meant for the tip.
    warn->hide();
    // Unlike the toast, the tip ignores a tap on its text.
    tapOn(tip->txt);
    EXPECT_TRUE(tip->isShown());
    tapOn(tip->closeBtn);
    EXPECT_FALSE(tip->isShown());
}

TEST_F(PopupsTest, SceneCoverShowsExactlyOnePictureOverATransparentCover) {
    // A fixed seed makes the random picks the same on every run. Four rounds also check that the
    // picture of an earlier round does not stay visible beside the new one.
    platform::runtime::Random::global().seed(7);
    for (int round = 0; round < 4; ++round) {
        auto v = LoginLoadView::show();
        ASSERT_EQ(v->pictures().size(), 6u);
        int visible = 0;
        for (const auto& pic : v->pictures())
            visible += pic->visible() ? 1 : 0;
        EXPECT_EQ(visible, 1);
        EXPECT_DOUBLE_EQ(v->modalAlpha(), 0);
        LoginLoadView::hide();
        EXPECT_FALSE(v->isShown());
    }
}

TEST_F(PopupsTest, WaitCoverFollowsTheCoverChoiceAndSwallowsTaps) {
    int below = 0;
    auto warn = UIWarnMsgPopup::show("底下的提示", [&](const std::string&) { ++below; });
    // The choice is made before show, which applies it to the cover's backdrop.
    UIWaitSvcPopup::setVisible(false);
    auto w = UIWaitSvcPopup::show();
    uitest::frame();
    EXPECT_EQ(w->x(), 100);
    EXPECT_DOUBLE_EQ(w->backdropAlpha(), 0);
    // An invisible cover still takes the tap meant for the warning below it.
    tapOn(warn->btn_ok);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(warn->isShown());

    UIWaitSvcPopup::setVisible(true);
    // Calling show on a cover that is already up applies the new choice to it.
    UIWaitSvcPopup::show();
    EXPECT_DOUBLE_EQ(w->backdropAlpha(), 0.5);
    UIWaitSvcPopup::hide();
    EXPECT_FALSE(w->isShown());
    UIWaitSvcPopup::show();  // the choice stays until it is set again
    EXPECT_DOUBLE_EQ(w->backdropAlpha(), 0.5);
    // The choice outlives hiding, so it is put back for the tests that follow.
    UIWaitSvcPopup::setVisible(false);
}

}  // namespace
