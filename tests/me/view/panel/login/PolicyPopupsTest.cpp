// The consent popup, the policy viewer and the age tips: addresses by channel, the titles, a text
// that arrives for an earlier opening, and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "URI.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/login/UIAgeTipsAlert.h"
#include "me/view/panel/login/UIGameLogin.h"
#include "me/view/panel/login/UIGamePolicyViewAlert.h"
#include "me/view/panel/login/UIYinsizhengceAlert.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"
#include "platform/fs/ApplicationStorage.h"
#include "support/ChannelSdk.h"
#include "support/ProjectResources.h"
#include "support/TempFolder.h"

namespace {

using me::view::panel::login::UIAgeTipsAlert;
using me::view::panel::login::UIGameLogin;
using me::view::panel::login::UIGamePolicyViewAlert;
using me::view::panel::login::UIYinsizhengceAlert;

// The popups, the audio settings and the storage are shared by the whole process, so each test
// starts with no popup open, consent unset and a settings folder of its own, and TearDown puts the
// shared values back.
class PolicyPopupsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    void SetUp() override {
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        // The settings files of this test's own folder.
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(temp.path()));
        audio().isAgreeGamePolicy = false;
    }
    // The storage is replaced here, while temp still exists, because members are destroyed only
    // after TearDown. isShowLoginBtn goes back to true since the last test ends with it false.
    void TearDown() override {
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        me::natx::NATX_Any::sdkPfName.clear();
        fw::data::GameConfig::setStorage(nullptr);
        audio().isAgreeGamePolicy = false;
        audio().isShowLoginBtn = true;
    }
    static fw::utils::morv::AudioPlayer& audio() { return fw::utils::morv::AudioPlayer::getInstance(); }
    TempFolder temp;
    // Dispatches to the component itself and skips hit testing, so a control can be tapped even
    // when a popup lies above it.
    static void tap(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    }
};

// A channel with texts of its own adds its name to the folder, as "tallu" gives "mirbtallu".
// "fenwick" and an empty channel use plain "mirb". The view type alone picks the file.
TEST_F(PolicyPopupsTest, TextAddressesByChannelAndViewType) {
    const struct {
        const char* channel;
        const char* view;
        const char* tail;
    } cases[] = {
        {"tallu", "yinsi", "policy/mirbtallu/Privacy_policy.txt"},
        {"kestrinoversea", "yonghuxieyi", "policy/mirbkestrinoversea/User_agreement.txt"},
        {"fenwick", "yonghuxieyi", "policy/mirb/User_agreement.txt"},
        {"", "yinsi", "policy/mirb/Privacy_policy.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.view);
        const auto address = UIGamePolicyViewAlert::textAddress(c.channel, c.view);
        // rfind from position 0 can match only at the very start, so this tests the prefix.
        EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
        // Only the end is compared, which leaves the host out of the check. An address shorter
        // than the tail would make substr throw and fail the test.
        EXPECT_EQ(address.substr(address.size() - std::string(c.tail).size()), c.tail);
    }
}

TEST_F(PolicyPopupsTest, ViewerShowsItsTitleAndOnlyTheLatestOpeningsText) {
    auto v = UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kAgreement);
    EXPECT_TRUE(v->yonghuxieyiImg->visible());
    EXPECT_FALSE(v->yinsiImg->visible());
    // The opening's number works as a ticket for its text. If the agreement was opening 4, the
    // privacy policy is 5, and a text handed in with 4 no longer matches and is dropped.
    const auto agreement = v->openings();
    v = UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kPrivacy);
    EXPECT_TRUE(v->yinsiImg->visible());
    EXPECT_FALSE(v->yonghuxieyiImg->visible());
    EXPECT_EQ(v->openings(), agreement + 1);
    // The agreement's slow answer arrives after the privacy policy was opened: dropped.
    v->textArrived(agreement, "用户协议全文");
    EXPECT_EQ(v->contentLabel->text(), "");
    v->textArrived(v->openings(), "隐私保护指引全文");
    EXPECT_EQ(v->contentLabel->text(), "隐私保护指引全文");
    // An empty text changes nothing; the next opening empties the viewer.
    v->textArrived(v->openings(), "");
    EXPECT_EQ(v->contentLabel->text(), "隐私保护指引全文");
    // The returned pointer is not needed, since show reuses the one viewer that v already holds.
    UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kPrivacy);
    EXPECT_EQ(v->contentLabel->text(), "");
    tap(v->closeBtn);
    EXPECT_FALSE(v->isShown());
}

TEST_F(PolicyPopupsTest, ConsentOkClosesAndCallsBackLinksOpenTheViewerCancelEndsTheGame) {
    int called = 0;
    auto c = UIYinsizhengceAlert::show([&] { ++called; });
    ASSERT_TRUE(c->isShown());
    tap(c->yonghuxieyiBtn);
    // Both links open this same viewer, so v stays valid for the second link and only the visible
    // title changes.
    auto v = UIGamePolicyViewAlert::getInstance();
    EXPECT_TRUE(v->isShown());
    EXPECT_TRUE(v->yonghuxieyiImg->visible());
    EXPECT_TRUE(c->isShown());  // stays open below the viewer
    tap(v->closeBtn);
    tap(c->yinsiBtn);
    EXPECT_TRUE(v->yinsiImg->visible());
    tap(v->closeBtn);
    tap(c->okBtn);
    EXPECT_FALSE(c->isShown());
    EXPECT_EQ(called, 1);
    // Showing the popup without a callback must also forget the one from the first showing, which
    // is why called has to stay at 1.
    UIYinsizhengceAlert::show();
    tap(c->okBtn);  // no callback: only closes
    EXPECT_FALSE(c->isShown());
    EXPECT_EQ(called, 1);

    auto& natx = me::natxManager::NATXManager::getInstance();
    bool exited = false;
    // The exit handler is shared, and the one set below refers to a local variable, so the earlier
    // handler is kept and put back.
    auto keep = natx.onExit;
    natx.onExit = [&] { exited = true; };
    UIYinsizhengceAlert::show();
    tap(c->cancelBtn);
    EXPECT_TRUE(exited);
    natx.onExit = keep;
}

TEST_F(PolicyPopupsTest, LoginScreenAsksForConsentAtEveryShowingAndOpensTheTexts) {
    fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = true;
    auto login = UIGameLogin::getInstance();
    login->show(nullptr, true);
    login->fillPanel();
    auto consent = UIYinsizhengceAlert::getInstance();
    EXPECT_TRUE(consent->isShown());
    tap(consent->okBtn);
    EXPECT_FALSE(login->agreeCBX->selected());  // agreeing in the popup does not tick the box
    // A second fill asks again even though the player has just agreed.
    login->fillPanel();
    EXPECT_TRUE(consent->isShown());
    consent->hide();
    // Each link is paired with the title it must bring up. The viewer is hidden after each row, so
    // its being shown in the next row is the work of that row's tap.
    const struct {
        std::shared_ptr<osvan::core::components::Component> control;
        std::shared_ptr<osvan::core::components::Component> title;
    } cases[] = {
        {login->yinsiBtn, UIGamePolicyViewAlert::getInstance()->yinsiImg},
        {login->yonghuxieyiBtn, UIGamePolicyViewAlert::getInstance()->yonghuxieyiImg},
    };
    for (const auto& c : cases) {
        tap(c.control);
        EXPECT_TRUE(UIGamePolicyViewAlert::getInstance()->isShown());
        EXPECT_TRUE(c.title->visible());
        UIGamePolicyViewAlert::getInstance()->hide();
    }
    // The registration notice opens its lookup page through the channel SDK, for a tap on the
    // screen at its place.
    auto sdk = testsupport::installChannelSdk([] { return std::int64_t{0}; });
    // The middle of the text's own box, turned into screen coordinates: a box at 0,0 of 100 by 20
    // is tapped at 50,10 from the text's origin.
    const auto box = login->beianhaoTXT->localBounds();
    const auto at = login->beianhaoTXT->localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
    // Unlike tap() above, this goes in by screen position, so it also checks that the text can be
    // hit and that nothing covers it.
    uitest::ui().harness.tap(at.x, at.y);
    ASSERT_FALSE(sdk->calls().empty());
    // Only the latest SDK call is compared, so calls made before the tap do not disturb the check.
    EXPECT_EQ(sdk->calls().back().op, "openweb");
    EXPECT_EQ(sdk->calls().back().args, std::vector<std::string>{AppConfig::recordLookupPage});
    tap(login->btn_ageTips);
    auto age = UIAgeTipsAlert::getInstance();
    EXPECT_TRUE(age->isShown());
    EXPECT_FALSE(age->lbl_context->text().empty());
    tap(age->closed_btn);
    EXPECT_FALSE(age->isShown());
    login->hide();
}

// Consent is asked at every showing and never kept: agreeing writes no "yinsiInfo.bs", and the
// screen's state follows the earlier login alone.
TEST_F(PolicyPopupsTest, ConsentIsAskedAtEveryShowingAndNeverWritten) {
    using platform::data::Value;
    auto login = UIGameLogin::getInstance();
    // The screen is shared, so its own show callback is kept here and restored at the end. The
    // replacement set below captures a plain pointer, as a shared one stored inside the screen
    // would keep the screen alive through itself.
    const auto kept = login->showCallback;
    for (const bool buttons : {true, false}) {
        SCOPED_TRACE(buttons ? "buttons" : "automatic");
        // The state is set by way of the stored login file and readSettings, not by writing
        // isShowLoginBtn, so the path from the saved value to the screen is covered too.
        fw::data::GameConfig::saveLoginInfo(Value::object({{"loginBtn", buttons}}));
        audio().readSettings(Value(), fw::data::GameConfig::readLoginInfo(),
                             fw::data::GameConfig::readYinsiSetInfo());
        std::vector<std::string> reports;
        // Set before the screen is shown, because the automatic login reports while the screen is
        // being filled.
        login->setMcToMediatorCallback(
            [&](const std::string& name, const Value&) { reports.push_back(name); });
        for (int showing = 0; showing < 2; ++showing) {
            // Each showing fills the screen, as its mediator's show callback does.
            login->showCallback = [screen = login.get()] { screen->fillPanel(); };
            login->show(nullptr, true);
            ASSERT_TRUE(UIYinsizhengceAlert::getInstance()->isShown()) << showing;
            // Without the buttons the screen goes straight to the zone state, even while the
            // consent popup is still open.
            EXPECT_EQ(login->zoneBox->visible(), !buttons) << showing;
            tap(UIYinsizhengceAlert::getInstance()->okBtn);
            EXPECT_FALSE(UIYinsizhengceAlert::getInstance()->isShown());
            EXPECT_FALSE(std::filesystem::exists(temp.path() / fw::data::GameConfig::YinsiInfoFile));
            // The flag in memory must stay unset as well as the file unwritten, otherwise the next
            // showing could take consent as given.
            EXPECT_FALSE(audio().isAgreeGamePolicy);
            login->hide();
            osvan::core::structure::UIAlertStruct::instance()->closeAll();
        }
        // Two showings give one automatic login each, hence 2. With the buttons nobody taps login,
        // so 0, which also shows that agreeing in the popup starts no login.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "loginpf_btn"), buttons ? 0 : 2);
        // reports ends with this pass of the loop, so the callback that refers to it is removed
        // first.
        login->setMcToMediatorCallback({});
    }
    login->showCallback = kept;
}

}  // namespace
