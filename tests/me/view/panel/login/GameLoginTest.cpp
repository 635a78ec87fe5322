// The login screen's states by channel, its zone list and default choice, and its taps with the
// consent and zone checks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/login/CmdGameLogin.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/natx/NATX_Any.h"
#include "me/view/mediator/login/MdiGameLogin.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/login/UIGameLogin.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UISystemMsgStruct.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
#include "support/ProjectResources.h"

namespace {

using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::login::UIGameLogin;
using platform::data::Value;

// Builds one row in the shape updateZoneList takes. isNew set to 1 shows the cell's newIcon and
// the default 0 hides it.
Value zone(const char* id, const char* name, int isNew = 0) {
    return Value::object({{"id", Value(id)}, {"name", Value(name)}, {"isNew", Value(isNew)}});
}
// The last zone carries an id and no name, so a name shown for it has to come from the row with
// the same id in the zone list.
Value last(const char* id) {
    return Value::object({{"id", Value(id)}});
}

// The screen is a single shared instance that outlives each test, so SetUp puts it into a known
// state (channel "android", login buttons shown, consent unticked) and TearDown takes the test's
// callback off it again.
class GameLoginTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        uitest::ui();
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
    }
    // The channel and isShowLoginBtn are set before fillPanel because fillPanel picks the screen's
    // state from them. The callback is also in place by then, since an automatic login reports
    // from inside fillPanel.
    void SetUp() override {
        closeAll();
        me::natx::NATX_Any::sdkPfName = "android";
        fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = true;
        p = UIGameLogin::getInstance();
        // The lambda holds this fixture's address, so TearDown must replace it before the fixture
        // is destroyed.
        p->setMcToMediatorCallback(
            [this](const std::string& name, const Value& args) { reports.emplace_back(name, args); });
        p->show(nullptr, true);
        p->fillPanel();
        uitest::frame();
    }
    void TearDown() override {
        p->hide();
        p->setMcToMediatorCallback({});
        closeAll();
    }
    // Popups live in shared structures and would carry over into the next check. Closing them
    // makes sure that a later warning() reads a newly raised popup.
    static void closeAll() {
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UISystemMsgStruct::instance()->closeAll();
    }
    // Sends the click straight to the component, so neither its position nor anything lying over
    // it matters. A null component records a failure and leaves only this helper; the calling test
    // goes on.
    static void tap(const std::shared_ptr<osvan::core::components::Component>& c) {
        ASSERT_TRUE(c);
        c->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    }
    // Gives an empty string when no warning is shown, so one comparison with the expected text
    // checks both that the popup is open and what it says.
    static std::string warning() {
        auto w = UIWarnMsgPopup::getInstance();
        return w->isShown() ? w->text() : std::string();
    }
    std::shared_ptr<UIGameLogin> p;
    // Reports pile up in the order they arrive. A test that expects an exact size must either
    // clear them or count the earlier ones too.
    std::vector<std::pair<std::string, Value>> reports;
};

TEST_F(GameLoginTest, ButtonStateByChannelAndTheAutomaticLogin) {
    // The first two columns are the input, the rest the expected state. kix stands for both kixBtn
    // and pluvBtn. A false showLoginBtn does not mean an automatic login by itself: "ondrel" and
    // "kestrinoversea" still show their buttons with it, and only the "android" row goes to the
    // zone state.
    const struct {
        const char* pf;
        bool showLoginBtn;
        bool login, kix, kvx, zones;
        const char* autoReport;
    } cases[] = {
        {"android", true, true, false, false, false, nullptr},
        {"ondrel", false, false, true, false, false, nullptr},
        {"tbx", true, false, true, false, false, nullptr},
        {"kestrinoversea", false, false, false, true, false, nullptr},
        // The automatic login asks no consent of the checkbox, whatever "yinsiInfo.bs" held.
        {"android", false, false, false, false, true, "loginpf_btn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pf) + (c.showLoginBtn ? " buttons" : " automatic"));
        // All rows refill the same screen, so each one also checks that the state of the row
        // before is undone.
        me::natx::NATX_Any::sdkPfName = c.pf;
        fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = c.showLoginBtn;
        // Ticked beforehand so that the check after fillPanel proves the box was cleared; an
        // unticked box would pass without any work done.
        p->agreeCBX->setSelected(true);
        reports.clear();
        p->fillPanel();
        EXPECT_FALSE(p->agreeCBX->selected());  // consent is asked at every showing
        EXPECT_EQ(p->loginBox->visible(), !c.zones);
        if (!c.zones) {  // in the zone state the whole login box is hidden
            EXPECT_EQ(p->loginBtn->visible(), c.login);
            EXPECT_EQ(p->kixBtn->visible(), c.kix);
            EXPECT_EQ(p->pluvBtn->visible(), c.kix);
        }
        EXPECT_EQ(p->btn_kvx->visible(), c.kvx);
        EXPECT_EQ(p->zoneBox->visible(), c.zones);
        EXPECT_FALSE(p->listBox->visible());
        EXPECT_EQ(p->gameBtn->visible(), c.zones);
        EXPECT_EQ(p->changeAccountBtn->visible(), c.zones);
        if (c.autoReport) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].first, c.autoReport);
            // The first argument is the channel string that the command later hands to
            // getUserInfoOnLogin.
            EXPECT_EQ(reports[0].second[0].toString(), "login");
            EXPECT_TRUE(p->gameBtn->disabled());  // until the zone list arrives
            // Here the list arrives before initZonePanel, the reverse of the other tests, and the
            // button is checked once both have run.
            p->updateZoneList(Value::array({zone("3", "青龙")}), Value::array(), Value());
            p->initZonePanel();
            EXPECT_FALSE(p->gameBtn->disabled());
        } else {
            EXPECT_TRUE(reports.empty());
        }
    }
    EXPECT_EQ(p->verLabel->text(), "1.7.20");
}

TEST_F(GameLoginTest, DefaultZoneIsTheLastZoneInTheListElseTheFirst) {
    // The last zone "7" is second in the list, so choosing it cannot be mistaken for falling back
    // to the first. "99" matches no row, and an empty Value names no zone, so both give "2".
    const struct {
        const char* name;
        Value last;
        const char* chosenId;
        bool lastBox;
    } cases[] = {
        {"last zone listed", last("7"), "7", true},
        {"last zone not listed", last("99"), "2", false},
        {"no last zone", Value(), "2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->initZonePanel();
        p->updateZoneList(Value::array({zone("2", "朱雀", 1), zone("7", "白虎")}), Value::array({last("7")}),
                          c.last);
        // Stops the test when nothing was chosen, because the next line dereferences the optional.
        ASSERT_TRUE(p->chosenZoneId());
        EXPECT_EQ(*p->chosenZoneId(), c.chosenId);
        EXPECT_EQ(p->zoneNumSel->text(), std::string(c.chosenId) + "区");
        // The first row shows this box and the second must hide it again, as the screen is the
        // same one.
        EXPECT_EQ(p->lastBox->visible(), c.lastBox);
        if (c.lastBox) {
            EXPECT_EQ(p->zoneNumLast->text(), "7区");
            EXPECT_EQ(p->zoneNameLast->text(), "白虎");
        }
        // The last zone stays in the full list as well as in its own box, so both rows are
        // counted.
        EXPECT_EQ(p->list->array().size(), 2u);
    }
}

TEST_F(GameLoginTest, AnEmptyListKeepsTheEarlierChoiceAndWarnsWithTheConfigurationsText) {
    auto& messages = me::model::proxy::MessageProxy::getInstance();
    const std::string id = me::model::proxy::RemainderIdConst::NotFindZoneList;
    // An empty table gives the built-in text. The configured table is keyed by the message id, and
    // its "content" replaces that text.
    const struct {
        const char* name;
        Value table;
        const char* text;
    } cases[] = {
        {"built-in text", Value(), "分区信息跑哪去了，重新登录试试？"},
        {"configured text",
         Value::object({{id, Value::object({{"id", Value(id)}, {"content", Value("没有分区")}})}}),
         "没有分区"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.initMessage(c.table);
        p->initZonePanel();
        p->updateZoneList(Value::array({zone("5", "玄武")}), Value::array(), Value());
        ASSERT_EQ(p->chosenZoneId().value_or(""), "5");
        // An empty list raises the warning but leaves the choice and its labels alone: zone "5"
        // chosen just before must still read "5区" and "玄武".
        p->updateZoneList(Value::array(), Value::array(), Value());
        EXPECT_EQ(warning(), c.text);
        closeAll();
        EXPECT_EQ(p->chosenZoneId().value_or(""), "5");
        EXPECT_EQ(p->zoneNumSel->text(), "5区");
        EXPECT_EQ(p->zoneNameSel->text(), "玄武");
        // The zone chosen before is still the one entered.
        p->agreeCBX->setSelected(true);
        tap(p->gameBtn);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "gameBtn_click");
        EXPECT_EQ(reports[0].second[0].toString(), "5");
        // The second row again expects exactly one report, so the first row's must go.
        reports.clear();
        // A later list with zones makes its own choice.
        p->updateZoneList(Value::array({zone("8", "青龙")}), Value::array(), Value());
        EXPECT_EQ(p->chosenZoneId().value_or(""), "8");
    }
    // The message table is shared by the whole process, so the configured text is taken out before
    // other tests run.
    messages.initMessage(Value());
}

// The reports are never cleared here, so the indexes follow the taps: 0 is the login, 1 the entry
// into the zone, 2 the change of account. Each refused tap must leave the count as it was.
TEST_F(GameLoginTest, LoginAndEnterNeedConsentThenReportTheirCallbacks) {
    // The fillPanel call in SetUp left the box unticked, so this first tap is the refused one.
    tap(p->loginBtn);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(warning(), UIGameLogin::kNeedConsent);
    closeAll();
    p->agreeCBX->setSelected(true);
    tap(p->loginBtn);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "loginpf_btn");

    p->initZonePanel();
    p->updateZoneList(Value::array({zone("1", "甲"), zone("4", "丁")}), Value::array(), Value());
    // Unticked again to show that entering makes its own consent check and does not rely on the
    // one passed at login.
    p->agreeCBX->setSelected(false);
    tap(p->gameBtn);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(warning(), UIGameLogin::kNeedConsent);
    closeAll();
    p->agreeCBX->setSelected(true);
    tap(p->gameBtn);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, "gameBtn_click");
    // No last zone was given, so the first row, "1" with "甲", is the one entered.
    EXPECT_EQ(reports[1].second[0].toString(), "1");
    EXPECT_EQ(reports[1].second[1].toString(), "甲");
    tap(p->changeAccountBtn);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].first, "changeAccount_btn");
}

TEST_F(GameLoginTest, ZoneListOpensClosesAndAPickChoosesAndHidesIt) {
    p->initZonePanel();
    // Zone "1" is the default and the last zone, while "7" is marked new. A pick of "7" is
    // therefore visible as a change, and lastBox can later bring the choice back to "1".
    p->updateZoneList(Value::array({zone("1", "甲"), zone("7", "庚", 1)}), Value::array(), last("1"));
    EXPECT_FALSE(p->listBox->visible());
    tap(p->selectBtn);
    EXPECT_TRUE(p->listBox->visible());
    tap(p->selectBtn);
    EXPECT_FALSE(p->listBox->visible());
    tap(p->selectBtn);
    uitest::frame();
    // Selecting row 1 acts as the player's pick. The screen takes the zone, sets the selection
    // back to -1 and hides the list, so the choice has to be read from chosenZoneId and not from
    // the list.
    p->list->setSelectedIndex(1);
    EXPECT_EQ(p->chosenZoneId().value_or(""), "7");
    EXPECT_EQ(p->zoneNumSel->text(), "7区");
    EXPECT_EQ(p->list->selectedIndex(), -1);
    EXPECT_FALSE(p->listBox->visible());
    auto cell = p->list->getCell(1);
    ASSERT_TRUE(cell);
    auto num = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("zoneNum"));
    ASSERT_TRUE(num);
    EXPECT_EQ(num->text(), "7区");
    EXPECT_TRUE(cell->getChildByName("newIcon")->visible());
    EXPECT_FALSE(p->list->getCell(0)->getChildByName("newIcon")->visible());
    // A tap on the last zone's box chooses it directly, without opening the list: the choice goes
    // from "7" back to "1".
    tap(p->lastBox);
    EXPECT_EQ(p->chosenZoneId().value_or(""), "1");
}

}  // namespace

namespace {

using me::controller::command::login::CmdGameLogin;
using me::view::mediator::login::MdiGameLogin;

// The command on a hub of its own, with the start-up's command recorded.
struct Hub {
    platform::mvc::Facade facade;
    std::vector<std::string> appInit;
    // The recording factory keeps this object's address, so a Hub must stay where it was built and
    // must not be copied or moved.
    Hub() {
        facade.registerCommand("GameLoginCommand", platform::mvc::Command::factory<CmdGameLogin>());
        facade.registerCommand("AppInitCommand", [this] {
            struct Record : platform::mvc::Command {
                // Points at the hub's vector, so the recorded types remain after the command
                // object itself is gone.
                std::vector<std::string>* out;
                explicit Record(std::vector<std::string>* o) : out(o) {}
                void execute(const platform::mvc::Notification& n) override { out->push_back(n.getType()); }
            };
            return std::make_shared<Record>(&appInit);
        });
    }
    // The notification's type selects the step of the command; the body carries that step's
    // arguments and is an empty array for steps without them.
    void send(const char* type, Value body = Value::array()) {
        facade.sendNotification("GameLoginCommand", body, type);
    }
};

}  // namespace

TEST_F(GameLoginTest, TheCommandShowsTheScreenPassesItsStepsOnAndClosesIt) {
    // SetUp left the screen open, and the first notification below needs it hidden.
    p->hide();
    Hub hub;
    std::vector<std::string> calls;
    // These calls are shared beyond this test, and the lambdas refer to its local calls vector.
    // They are emptied at the end so that nothing refers to the vector once it is gone.
    auto& user = CmdGameLogin::userCalls();
    user.getUserInfoOnLogin = [&](const std::string& channel) { calls.push_back("login " + channel); };
    user.getZoneList = [&] { calls.push_back("zones"); };
    user.enterZone = [&](const std::string& id, const std::string& name) {
        calls.push_back("enter " + id + name);
    };

    // A zone list while the screen is hidden is dropped.
    hub.send("GameLoginCommand_updateZoneList",
             Value::array({Value::array({zone("9", "壬")}), Value::array(), Value()}));
    // The dropped list must not create the mediator either; showing the screen is what registers
    // it.
    EXPECT_FALSE(hub.facade.retrieveMediator(MdiGameLogin::NAME));

    hub.send("GameLoginCommand_show");
    ASSERT_TRUE(hub.facade.retrieveMediator(MdiGameLogin::NAME));
    EXPECT_TRUE(p->isShown());
    EXPECT_TRUE(p->loginBtn->visible());
    // The tick serves both the login and the later entry into the zone, as no fillPanel clears it
    // in between.
    p->agreeCBX->setSelected(true);
    tap(p->loginBtn);
    hub.send("GameLoginCommand_back");
    hub.send("GameLoginCommand_updateZoneList",
             Value::array({Value::array({zone("9", "壬")}), Value::array(), Value()}));
    EXPECT_TRUE(p->zoneBox->visible());
    EXPECT_EQ(p->chosenZoneId().value_or(""), "9");
    tap(p->gameBtn);
    tap(p->changeAccountBtn);
    // The order is part of the check. "enter 9壬" is the id "9" and the name "壬" joined by the
    // lambda above, and changing the account adds nothing to this list.
    EXPECT_EQ(calls, (std::vector<std::string>{"login login", "zones", "enter 9壬"}));
    // Changing the account goes out as a notification to the start-up's command, with the logout
    // as its type.
    EXPECT_EQ(hub.appInit, std::vector<std::string>{"AppInitCommand_NATXLogOut"});

    hub.send("GameLoginCommand_close");
    EXPECT_FALSE(p->isShown());
    EXPECT_FALSE(hub.facade.retrieveMediator(MdiGameLogin::NAME));
    hub.send("GameLoginCommand_close");  // a second close changes nothing
    EXPECT_FALSE(p->isShown());
    user = {};
}
