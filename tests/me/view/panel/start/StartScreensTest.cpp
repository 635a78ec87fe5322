// The start-up screens on the manual clock: the logo's minimum time, the update screen's bar,
// the new-version alert's buttons and the resource wait cover.
#include <gtest/gtest.h>

#include "AppConfig.h"
#include "ZumbraClientMobile.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/start/UICompanyLogoAlert.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UISystemMsgStruct.h"
#include "platform/data/Json.h"
#include "support/ProjectResources.h"

namespace {

using namespace me::view::panel::start;
using platform::data::Json;

// Shows each start-up screen through its static entry point, moves the clock or presses its
// buttons, and checks what is on show and how often the continuation ran. The screens are shared
// instances, so whatever a test leaves on them reaches the next one. The fixture closes the alert
// and system message layers around each test, but the appearance settings, the exit hook and the
// cover's visibility flag are put back by the tests that change them.
class StartScreensTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override {
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UISystemMsgStruct::instance()->closeAll();
    }
    // The same closing runs after the test, so an open screen does not stay above those of the
    // next suite.
    void TearDown() override { SetUp(); }
    static void advance(std::int64_t ms) { uitest::ui().harness.advance(ms); }
};

TEST_F(StartScreensTest, LogoStaysUpTwoSecondsFromItsAppearance) {
    struct Case {
        const char* name;
        std::int64_t before;  // from the appearance to tryToClose
        // Milliseconds from tryToClose to the closing; 0 means it closes within the call itself.
        std::int64_t closesAfter;
    };
    // The wait is what remains of 2000 ms: a request at 500 leaves 1500, one at 2500 leaves
    // nothing, and one at 0 leaves the full time.
    const Case cases[] = {
        {"list after 500 ms", 500, 1500}, {"list after 2500 ms", 2500, 0}, {"at once", 0, 2000}};
    for (const auto& c : cases) {
        int closed = 0;
        auto logo = UICompanyLogoAlert::show([&] {
            ++closed;
            // The continuation runs while the logo is still up, so the next screen goes under it.
            EXPECT_TRUE(UICompanyLogoAlert::getInstance()->isShown());
        });
        ASSERT_TRUE(logo->appeared()) << c.name;
        if (c.before) advance(c.before);
        logo->tryToClose();
        if (c.closesAfter) {
            // Checked 40 ms before and 40 ms after the due time, which leaves room for the frame
            // step. In the first row that is 1960 ms and 2040 ms after the appearance.
            advance(c.closesAfter - 40);
            EXPECT_EQ(closed, 0) << c.name;
            EXPECT_TRUE(logo->isShown()) << c.name;
            advance(80);
        }
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_FALSE(logo->isShown()) << c.name;
        // A late second request, followed by more than the minimum time, must not run the
        // continuation again.
        logo->tryToClose();
        advance(2100);
        EXPECT_EQ(closed, 1) << c.name;
    }
}

TEST_F(StartScreensTest, LogoAskedToCloseDuringItsAppearanceWaitsTwoSecondsFromTheRequest) {
    auto logo = UICompanyLogoAlert::getInstance();
    // With a direction and a time set, the logo takes 0.6 s to appear, so appeared() is still
    // false right after the show.
    logo->appear.direction = UICompanyLogoAlert::DIRECTION_TOP;
    logo->appear.time = 0.6;
    int closed = 0;
    UICompanyLogoAlert::show([&] { ++closed; });
    ASSERT_FALSE(logo->appeared());
    advance(200);
    logo->tryToClose();
    // The request comes at 200 ms, so the closing is due at 2200. Still up at 2100 rules out
    // counting from the show (2000), and closed at 2300 rules out counting from the end of the
    // appearance (2600).
    advance(1900);
    EXPECT_EQ(closed, 0);
    advance(200);
    EXPECT_EQ(closed, 1);
    // The logo is a shared instance: without this reset, later shows would be animated too and
    // would not count as appeared at once.
    logo->appear = {};
}

TEST_F(StartScreensTest, UpdateScreenShowsTheDownloadBar) {
    auto screen = UIGameCheckUpdateAlert::show("正在检查更新......");
    EXPECT_EQ(screen->txtTitle->text(), "正在检查更新......");
    EXPECT_EQ(screen->verLabel->text(), "1.7.20");
    EXPECT_FALSE(screen->progressVisible());
    struct Case {
        const char* percent;
        double value;
    };
    // A number with a percent sign becomes a fraction capped at 1, so 250% gives 1. Text that is
    // no number, an empty string and a number without the sign all give 0, while the label repeats
    // the text as it came.
    const Case cases[] = {{"45%", 0.45}, {"0%", 0}, {"100%", 1}, {"250%", 1}, {"abc%", 0}, {"", 0}, {"7", 0}};
    for (const auto& c : cases) {
        screen->setProgress(c.percent);
        EXPECT_DOUBLE_EQ(screen->progressValue(), c.value) << c.percent;
        EXPECT_EQ(screen->progressLabel(), c.percent);
        EXPECT_TRUE(screen->ProgressMC->visible());
    }
    screen->progressedCompleted();
    EXPECT_DOUBLE_EQ(screen->progressValue(), 1);
    EXPECT_EQ(screen->progressLabel(), "100%");
    EXPECT_EQ(screen->txtTitle->text(), "新版本已经下载完成，请安装新版本后再继续游戏吧！");
    int closed = 0;
    // Showing again hands the same screen a continuation, which the first show did not have. Two
    // close requests run it once, and closing also hides the bar and sets it back to 0 for the
    // next download.
    UIGameCheckUpdateAlert::show("x", [&] { ++closed; });
    screen->tryToClose();
    screen->tryToClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->ProgressMC->visible());
    EXPECT_DOUBLE_EQ(screen->progressValue(), 0);
}

TEST_F(StartScreensTest, NewVersionAlertPlacesItsButtonsByTheUpdateType) {
    struct Case {
        const char* reply;
        bool update, close;
        // The button's horizontal place as an offset from the middle; checked only where the
        // update button is shown.
        double updateAt;
    };
    // Type 1 puts the two buttons at -0.25 and 0.25, type 0 leaves the update button alone at 0,
    // and another or absent type shows neither. The type counts the same as a number or as text.
    const Case cases[] = {
        {R"({"updateType":1,"updateInfo":"修复了若干问题","updateUrl":"https://u.test/a"})", true, true,
         -0.25},
        {R"({"updateType":"1","updateInfo":"文本类型"})", true, true, -0.25},
        // A forced update: no way past it but the update, which stands alone in the middle.
        {R"({"updateType":0,"updateInfo":"必须更新"})", true, false, 0},
        {R"({"updateType":"0"})", true, false, 0},
        {R"({"updateType":2,"updateInfo":"无按钮"})", false, false, 0},
        {R"({"updateInfo":"没有类型"})", false, false, 0},
        // After an alert without buttons, a later one shows its own again.
        {R"({"updateType":1})", true, true, -0.25},
    };
    auto alert = UIPanelUpdateVersionAlert::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        int closed = 0;
        UIPanelUpdateVersionAlert::show(Json::parse(c.reply), [&] { ++closed; });
        EXPECT_EQ(alert->updateShown(), c.update);
        EXPECT_EQ(alert->closeShown(), c.close);
        if (c.update) {
            EXPECT_DOUBLE_EQ(alert->restartBtn->centerDivX(), c.updateAt);
        }
        if (c.close) {
            EXPECT_DOUBLE_EQ(alert->closeBtn->centerDivX(), 0.25);
        }
        EXPECT_EQ(alert->itemNameTf->text(), "发现新版本");
        // Pressing a close button that is not shown must do nothing: the alert stays up and the
        // continuation does not run. That is why each row ends with an explicit hide.
        alert->pressClose();
        EXPECT_EQ(closed, c.close ? 1 : 0);
        EXPECT_EQ(alert->isShown(), !c.close);
        alert->hide();
    }
}

TEST_F(StartScreensTest, NewVersionAlertOpensTheUpdatePageOrSaysItCannot) {
    using me::view::panel::alert::useAlert::UIWarnMsgPopup;
    auto alert = UIPanelUpdateVersionAlert::getInstance();
    auto& natx = me::natxManager::NATXManager::getInstance();
    int exits = 0;
    // The hook counts the exits. It refers to a local of this test, so it must be cleared before
    // the test returns.
    natx.onExit = [&] { ++exits; };
    const std::string page = "https://" + AppConfig::webHosts().front() + "/update";
    struct Case {
        std::string url;
        int updateType;
        bool refused;
        bool okEnds;  // the refusal's OK ends the client
    };
    // A web page the server names opens on any host, over http too; other schemes do not. Refused
    // for a forced update, whose alert has no close button, the prompt's OK is the way out.
    const Case cases[] = {{page, 0, false, false},
                          {"https://store.example.test/app", 0, false, false},
                          {"http://" + page.substr(8), 0, false, false},
                          {"market://details?id=game", 0, true, true},
                          {"", 0, true, true},
                          {"market://details?id=game", 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " type " + std::to_string(c.updateType));
        // The prompt is shared between rows; one left open would make a row that opens its page
        // look refused.
        UIWarnMsgPopup::getInstance()->hide();
        exits = 0;
        // The address goes through stringify to be quoted and escaped as a JSON string. No
        // continuation is passed, so an exit counted below comes from the prompt's OK.
        UIPanelUpdateVersionAlert::show(Json::parse(R"({"updateType":)" + std::to_string(c.updateType) +
                                                    R"(,"updateInfo":"新内容","updateUrl":)" +
                                                    Json::stringify(c.url) + "}"));
        EXPECT_EQ(alert->content->text(), "新内容");
        EXPECT_EQ(alert->updateUrl(), c.url);
        EXPECT_EQ(alert->parent(), osvan::core::structure::UISystemMsgStruct::instance()->box().get());
        alert->pressUpdate();
        // The alert stays for another tap either way.
        EXPECT_TRUE(alert->isShown());
        EXPECT_EQ(UIWarnMsgPopup::getInstance()->isShown(), c.refused);
        if (c.refused) {
            EXPECT_EQ(UIWarnMsgPopup::getInstance()->text(), UIPanelUpdateVersionAlert::kAddressRefused);
            // Over the alert, on the same topmost layer.
            EXPECT_EQ(UIWarnMsgPopup::getInstance()->parent(), alert->parent());
            EXPECT_GT(alert->parent()->getChildIndex(UIWarnMsgPopup::getInstance().get()),
                      alert->parent()->getChildIndex(alert.get()));
            UIWarnMsgPopup::getInstance()->pressOk();
        }
        EXPECT_EQ(exits, c.okEnds ? 1 : 0);
        alert->hide();
        // The count restarts with each row, so callInit follows just the rows that ended the
        // client, before the next one uses the manager.
        if (exits) natx.callInit();
    }
    natx.onExit = nullptr;
    UIWarnMsgPopup::getInstance()->hide();
}

TEST_F(StartScreensTest, ClientTooOldShowsOneAlertWhoseCloseEndsTheApp) {
    int exits = 0;
    auto& natx = me::natxManager::NATXManager::getInstance();
    natx.onExit = [&] { ++exits; };
    ZumbraClientMobile::findNewGameVersion(Json::parse(R"({"updateType":1,"updateInfo":"第一次"})"));
    // The second reply arrives while the first alert is up and must be dropped: taking it would
    // change the text and, with type 2, remove the update button.
    ZumbraClientMobile::findNewGameVersion(Json::parse(R"({"updateType":2,"updateInfo":"第二次"})"));
    auto alert = UIPanelUpdateVersionAlert::getInstance();
    ASSERT_TRUE(ZumbraClientMobile::newVersionShown());
    EXPECT_EQ(alert->content->text(), "第一次");
    EXPECT_TRUE(alert->updateShown());
    EXPECT_EQ(exits, 0);
    alert->pressClose();
    EXPECT_EQ(exits, 1);
    // Shown from the zone list without a continuation, closing only hides it.
    UIPanelUpdateVersionAlert::show(Json::parse(R"({"updateType":1})"));
    alert->pressClose();
    // The count stays at 1: ending the app belongs to the continuation given by
    // findNewGameVersion, not to the close button.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(alert->isShown());
    natx.onExit = nullptr;
    natx.callInit();
}

TEST_F(StartScreensTest, WaitCoverIsTransparentUnlessAskedAndOneHideIsEnough) {
    UIWaitLoadPopup::setVisible(false);
    UIWaitLoadPopup::show();
    // Shows are not counted: after two of them a single hide takes the cover away, and a further
    // hide is harmless.
    UIWaitLoadPopup::show();
    EXPECT_TRUE(UIWaitLoadPopup::shown());
    EXPECT_DOUBLE_EQ(UIWaitLoadPopup::coverAlpha(), 0);
    UIWaitLoadPopup::hide();
    EXPECT_FALSE(UIWaitLoadPopup::shown());
    UIWaitLoadPopup::hide();
    UIWaitLoadPopup::setVisible(true);
    UIWaitLoadPopup::show();
    EXPECT_DOUBLE_EQ(UIWaitLoadPopup::coverAlpha(), 0.5);
    UIWaitLoadPopup::hide();
    // The flag outlives the cover, so it is put back to transparent for later tests.
    UIWaitLoadPopup::setVisible(false);
}

}  // namespace
