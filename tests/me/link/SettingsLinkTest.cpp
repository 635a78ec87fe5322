// The player's own windows against the development server: the settings window's channel line,
// its settings file, the pets popup, the rename with its waiting time and refusals, the phone
// binding's toasts and the account deletion, each on the stage of the UI harness.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "MenuLinkHarness.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMap.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBindPhone.h"
#include "me/controller/command/constant/ConstCmdChangeUserName.h"
#include "me/controller/command/constant/ConstCmdGameSetting.h"
#include "me/controller/command/map/CmdBindPhone.h"
#include "me/controller/command/map/CmdChangeUserName.h"
#include "me/controller/command/map/CmdGameSetting.h"
#include "me/controller/command/message/CmdGameHelp.h"
#include "me/view/panel/map/UIBindUserPhone.h"
#include "me/view/panel/map/UIGameSettingTipAlert.h"
#include "me/view/panel/map/UIGenggaiXiangkuang.h"
#include "me/view/panel/map/UIPanelChangeUserName.h"
#include "me/view/panel/map/UIPanelGameSetting.h"
#include "me/view/panel/map/UIPanelSetHabitPetNumAlert.h"
#include "me/view/panel/map/UIQuedingzhuxiaoAlert.h"
#include "me/view/panel/map/UIZhuxiaozhanghaoAlert.h"
#include "me/view/panel/message/UIGameHelp.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/runtime/Clipboard.h"

namespace linktest {
namespace {

using fw::utils::morv::AudioPlayer;
using me::view::panel::map::UIBindUserPhone;
using me::view::panel::map::UIPanelChangeUserName;
using me::view::panel::map::UIPanelGameSetting;
using platform::events::MouseEvent;
namespace K = me::controller::command::constant;
namespace cm = me::controller::command::map;

// Every notification of these names, with its type.
struct Heard : platform::mvc::Mediator {
    // One interest per notification name. The type cannot be filtered here, so a test that listens
    // to a command hears all its types and has to pick out the one it wants.
    std::vector<std::string> names;
    // Borrowed, not owned: the vector belongs to the test and has to outlive the registration,
    // which is why the tests remove this mediator by name before the vector goes out of scope.
    std::vector<std::string>* out;
    // The fixed name is the handle the tests pass to removeMediator, so one listener is registered
    // at a time.
    Heard(std::vector<std::string> n, std::vector<std::string>* o)
        : platform::mvc::Mediator("SettingsHeard"), names(std::move(n)), out(o) {}
    std::vector<std::string> listNotificationInterests() const override { return names; }
    void handleNotification(const platform::mvc::Notification& n) override {
        // Name and type are joined into one string, so a test can compare order, count and content
        // in a single vector comparison, for example
        // "SceneCommand/SceneCommand_habitPetViewNumChanged".
        out->push_back(n.getName() + "/" + n.getType());
    }
};

// Stage for the tests that need windows and a server. The windows, the facade and the audio player
// are singletons that outlive a test, so SetUp gives the player known values and TearDown closes
// the windows again. Tests that change more than this restore it themselves.
class SettingsLinkTest : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        // The settings file is kept under the test's own root, so saving in a test neither reads
        // nor overwrites settings stored elsewhere.
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<cm::CmdGameSetting>(K::ConstCmdGameSetting::GameSettingCommand);
        f.registerCommand<cm::CmdChangeUserName>(K::ConstCmdChangeUserName::CmdChangeUserName);
        f.registerCommand<cm::CmdBindPhone>(K::ConstCmdBindPhone::BindPhoneCommand);
        // The replies for the commands the tests send: 6007 is asserted for the rename, 6012 for
        // the phone code, 6013 for the binding and 6015 for the deletion. A test that needs
        // another command adds its fixture itself, as the experience test does with 6126.
        shippedFixtures({"6007", "6012", "6013", "6014", "6015"});
        // A fixed server time, the same instant the waiting-line table uses as its now, keeps the
        // rename's arithmetic independent of the machine's clock.
        user().setTs(1767200000);
        user().openid = Value("settler-any");
        user().name = "旧名字";
        user().level = 5;
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The windows are hidden through their commands, so this has to run while those commands
        // are still registered; after the removal below the notifications would reach no command.
        f.sendNotification(K::ConstCmdChangeUserName::CmdChangeUserName, Value::array(),
                           K::ConstCmdChangeUserName::CmdChangeUserName_hide);
        f.sendNotification(K::ConstCmdBindPhone::BindPhoneCommand, Value::array(),
                           K::ConstCmdBindPhone::BindPhoneCommand_hide);
        f.sendNotification(K::ConstCmdGameSetting::GameSettingCommand, Value::array(),
                           K::ConstCmdGameSetting::GameSettingCommand_hide);
        for (const char* name :
             {K::ConstCmdGameSetting::GameSettingCommand, K::ConstCmdChangeUserName::CmdChangeUserName,
              K::ConstCmdBindPhone::BindPhoneCommand})
            f.removeCommand(name);
        // These popups have no command registered by this fixture, so they are hidden directly.
        // Hiding is done whether or not the test opened them.
        me::view::panel::map::UIZhuxiaozhanghaoAlert::getInstance()->hide();
        me::view::panel::map::UIQuedingzhuxiaoAlert::getInstance()->hide();
        me::view::panel::map::UIPanelSetHabitPetNumAlert::getInstance()->hide();
        // The storage is dropped before the harness is torn down, so the global configuration no
        // longer points into this test's directory.
        fw::data::GameConfig::setStorage(nullptr);
        MenuLinkHarness::TearDown();
    }
    // Sends a notification and waits until the server has recorded the given number of further
    // calls. The result is that of settle, so callers wrap it in ASSERT_TRUE: reading the last
    // call without it could look at an older request.
    bool send(const char* name, const char* type, const Value& body = Value::array(), std::size_t calls = 1) {
        // Counted before sending, because the request may be recorded during the notification
        // itself. With 4 calls so far and one expected, the wait is for a total of 5.
        const std::size_t n = server->calls().size();
        me::ApplicationFacade::getInstance().sendNotification(name, body, type);
        return settle(n + calls);
    }
    static void click(const std::shared_ptr<platform::display::DisplayObject>& c) {
        // ASSERT_TRUE needs a function returning void. On a null child it records the failure and
        // leaves click, but the calling test goes on to its next line.
        ASSERT_TRUE(c);
        c->dispatchEvent(MouseEvent(MouseEvent::CLICK, true));
    }
};

// Pure table test without a stage. The channel is the text after the last dash, so "a-b-fenwick"
// and a two-part id are both recognised. "p1-tallu" is the one row whose shown id is cut and whose
// line is hidden although it has a text. The two "plainid" rows differ in the sdk alone: "tbx"
// hides the about button while the line stays empty and visible.
TEST(SettingsChannel, TheSuffixNamesTheChannelAndTheAboutButton) {
    struct Case {
        const char* openid;
        const char* sdk;
        const char* shown;
        const char* line;
        bool lineVisible, about;
    } cases[] = {
        {"p1-tallu", "", "p1-tal", "tallu 平台已登录", false, true},
        {"a-b-fenwick", "", "a-b-fenwick", "芬维 平台已登录", true, false},
        {"p1-Official", "", "p1-Official", "官网 平台已登录", true, true},
        {"p1-nowhere", "", "p1-nowhere", "unknown 平台已登录", true, true},
        {"plainid", "", "plainid", "", true, true},
        {"plainid", "tbx", "plainid", "", true, false},
        {"p1-ondrel", "", "p1-ondrel", "翊澜 平台已登录", true, false},
    };
    for (const auto& c : cases) {
        const auto got = UIPanelGameSetting::channelOf(c.openid, c.sdk);
        EXPECT_EQ(got.shownId, c.shown) << c.openid;
        EXPECT_EQ(got.line, c.line) << c.openid;
        EXPECT_EQ(got.lineVisible, c.lineVisible) << c.openid;
        EXPECT_EQ(got.aboutVisible, c.about) << c.openid << " " << c.sdk;
    }
}

TEST(SettingsChannel, TheAboutTextsFollowOnlyTwoPartIds) {
    using me::view::panel::map::UIGameSettingTipAlert;
    // The texts are optionals. value_or("-") turns a missing text into an ordinary mismatch in the
    // report instead of reading an empty optional.
    EXPECT_EQ(UIGameSettingTipAlert::textsOf("p-fenwick").numbers.value_or("-"), "芬维没有");
    EXPECT_EQ(UIGameSettingTipAlert::textsOf("p-any").group.value_or("-"), "没有");
    // The two texts are independent: this id has a group text but no numbers text, so the window
    // must treat each as possibly absent.
    EXPECT_FALSE(UIGameSettingTipAlert::textsOf("p-any").numbers);
    // Three parts keep the layout's texts, even for the channel that has its own.
    EXPECT_FALSE(UIGameSettingTipAlert::textsOf("a-b-fenwick").numbers);
    EXPECT_FALSE(UIGameSettingTipAlert::textsOf("plain").group);
}

TEST(SettingsChannel, TheAddExperienceFieldOnlyOnTestBuilds) {
    const std::pair<int, bool> cases[] = {{AppConfig::SvrLocal, true},
                                          {AppConfig::SvrRemote, true},
                                          {AppConfig::SvrSeverTest, true},
                                          {AppConfig::SvrOnline, false},
                                          {AppConfig::SvrOnlineTest, false}};
    // Flags are compared one by one because the two online builds, including the online test one,
    // must hide the field while the server test build shows it.
    for (const auto& [flag, shown] : cases)
        EXPECT_EQ(UIPanelGameSetting::showsAddExp(flag), shown) << flag;
}

// The wait is 30 days of 86400 seconds, 2592000 in all. Ten days after a rename 1728000 seconds
// are left, which reads as 20 days. After 29 days and 1 hour 82800 are left, less than a day, so
// the line turns into the clock 23:00:00 and counts down.
TEST(SettingsRename, TheWaitingLineByTimeSinceTheLastRename) {
    // Renaming at this very instant leaves the full 30 days, and the table expects the ordinary
    // line for it, the same as for a player who has never renamed or whose 30 days have just run
    // out.
    const double now = 1767200000;
    struct Case {
        const char* what;
        double renamedAt;
        const char* line;
        bool countsDown;
    } cases[] = {
        {"never", 0, "每30天可以修改一次名称", false},
        {"ten days after", now - 10 * 86400, "修改名称还需要：20天", false},
        {"29 days 1 hour after", now - 29 * 86400 - 3600, "修改名称还需要：23:00:00", true},
        {"just renamed", now, "每30天可以修改一次名称", false},
        {"exactly 30 days", now - 30 * 86400, "每30天可以修改一次名称", false},
    };
    for (const auto& c : cases) {
        // The server's time comes first and the rename's second; 0 as the second stands for no
        // rename yet. Both lines below are derived from this one number, so text and countdown
        // cannot be tested apart from it.
        const double left = UIPanelChangeUserName::remainingSeconds(now, c.renamedAt);
        EXPECT_EQ(UIPanelChangeUserName::waitLine(left), c.line) << c.what;
        EXPECT_EQ(UIPanelChangeUserName::countsDown(left), c.countsDown) << c.what;
    }
}

// The argument is the difference between the new and the old balance, not the balance. Zero and a
// fall both give the plain text, so a negative reward is not announced.
TEST(SettingsPhone, TheBindingToastByTheBalanceRise) {
    EXPECT_EQ(UIBindUserPhone::boundToast(50), "绑定成功！成功领取首次绑定奖励 50钻石");
    EXPECT_EQ(UIBindUserPhone::boundToast(0), "绑定成功！");
    EXPECT_EQ(UIBindUserPhone::boundToast(-20), "绑定成功！");
}

TEST_F(SettingsLinkTest, TheSettingsFileKeepsTheSwitchesAndTellsAPetsChange) {
    auto& audio = AudioPlayer::getInstance();
    // The audio player is shared by the whole process, so the values the first save is going to
    // write are set here rather than assumed.
    audio.setVolume(100);
    audio.habitPetNum = 1;
    // No file yet: the defaults are read, and the same pets choice is no change.
    EXPECT_FALSE(cm::CmdGameSetting::saveSettings());
    // Read back from the storage rather than from the audio player, which proves that the call
    // above wrote a file even though it returned false for the pets.
    Value file = fw::data::GameConfig::readPrivateConfig();
    EXPECT_EQ(file["music"].toInt(), 100);
    EXPECT_TRUE(file["playVideo"].toBoolean());

    std::vector<std::string> heard;
    auto& f = me::ApplicationFacade::getInstance();
    f.registerMediator(std::make_shared<Heard>(std::vector<std::string>{"SceneCommand"}, &heard));
    const char* G = K::ConstCmdGameSetting::GameSettingCommand;
    f.sendNotification(G, Value::array({Value(false)}), K::ConstCmdGameSetting::GameSettingCommand_music);
    // Sound on means SilenceES false. The file's "sound" entry follows SilenceES, which is why it
    // is expected to be false after the close further down.
    f.sendNotification(G, Value::array({Value(true)}), K::ConstCmdGameSetting::GameSettingCommand_sound);
    EXPECT_EQ(audio.Volume(), 0);
    EXPECT_FALSE(audio.SilenceES);

    // The popup: the same box again changes nothing, the fourth means all.
    auto popup = me::view::panel::map::UIPanelSetHabitPetNumAlert::getInstance();
    popup->show(nullptr, true);
    // The choice is taken from the current habitPetNum, set to 1 at the top of this test.
    EXPECT_EQ(popup->choice(), 1);
    EXPECT_TRUE(popup->checkBox1->selected());
    popup->choose(1);
    EXPECT_TRUE(popup->checkBox1->selected());
    popup->choose(4);
    EXPECT_TRUE(popup->checkBox4->selected());
    EXPECT_FALSE(popup->checkBox1->selected());
    popup->confirm();
    // Box 4 does not store a 4: confirming translates it into the habitat's maximum. The popup's
    // own choice goes back to 0, so the next opening has to derive it anew.
    EXPECT_EQ(audio.habitPetNum, me::constant::ConstMap::HabitatMaxPetNum);
    EXPECT_EQ(popup->choice(), 0);

    // Closing is the step that writes the file and, since the pets number now differs from the
    // stored 1, announces the change to the scene.
    f.sendNotification(G, Value::array(), K::ConstCmdGameSetting::GameSettingCommand_close);
    file = fw::data::GameConfig::readPrivateConfig();
    EXPECT_EQ(file["music"].toInt(), 0);
    EXPECT_FALSE(file["sound"].toBoolean());
    EXPECT_EQ(file["habitPetNum"].toInt(), me::constant::ConstMap::HabitatMaxPetNum);
    // A second close without a change redraws nothing.
    f.sendNotification(G, Value::array(), K::ConstCmdGameSetting::GameSettingCommand_close);
    f.removeMediator("SettingsHeard");
    // Compared as a whole vector: two closes must have produced exactly one notification, so a
    // repeated redraw fails here as well as a missing one.
    EXPECT_EQ(heard, std::vector<std::string>{"SceneCommand/SceneCommand_habitPetViewNumChanged"});
    // Put back by hand, because TearDown does not touch the audio player and a later test in the
    // same process would inherit the muted music.
    audio.setVolume(100);
    audio.habitPetNum = 1;
    audio.SilenceES = true;
}

TEST_F(SettingsLinkTest, TheWindowFillsFromThePlayerAndCopiesTheWholeId) {
    // This channel's id is shown shortened, so it is the one that can tell the displayed text from
    // the copied text: the label reads "settler-tal" while the clipboard must hold
    // "settler-tallu".
    user().openid = Value("settler-tallu");
    const char* G = K::ConstCmdGameSetting::GameSettingCommand;
    me::ApplicationFacade::getInstance().sendNotification(G, Value(),
                                                          K::ConstCmdGameSetting::GameSettingCommand_show);
    auto w = UIPanelGameSetting::getInstance();
    ASSERT_TRUE(w->isShown());
    EXPECT_EQ(w->nameTXT->text(), "旧名字");
    EXPECT_EQ(w->oidTXT->text(), "settler-tal");
    EXPECT_FALSE(w->dengluTXT->visible());
    // Below the guild level nothing is asked.
    EXPECT_EQ(w->guildNameTXT->text(), "未加入公会");
    click(w->getChildByName("copyBtn"));
    EXPECT_EQ(platform::runtime::Clipboard::getText(), "settler-tallu");
    EXPECT_TRUE(w->copiedLable->visible());
    // Compared with the rule rather than with a fixed value, so the test holds for whichever
    // server flag the build was made with.
    EXPECT_EQ(w->addexp->visible(), UIPanelGameSetting::showsAddExp(AppConfig::SvrFlag));
    click(w->getChildByName("btnClose"));
    EXPECT_FALSE(w->isShown());
}

// The order of the cases matters: both refusals come first, because the successful rename starts
// the 30 day wait and changes the name and balance the others are compared with.
TEST_F(SettingsLinkTest, TheRenameTakesTheDiamondsOnlyWhenTheServerRenamed) {
    user().setCash(500);
    user().upDateNameTs = 0;
    namespace R = K;
    using C = K::ConstCmdChangeUserName;
    struct Case {
        const char* name;
        const char* warning;  // "" when renamed
    } cases[] = {
        {"重名玩家", UIPanelChangeUserName::kNameTaken},
        {"坏蛋大王", UIPanelChangeUserName::kSensitive},
        {"新名字", ""},
    };
    auto w = UIPanelChangeUserName::getInstance();
    for (const auto& c : cases) {
        me::ApplicationFacade::getInstance().sendNotification(C::CmdChangeUserName, Value(),
                                                              C::CmdChangeUserName_show);
        ASSERT_TRUE(w->isShown());
        const std::int32_t cash = user().cash();
        // Copied before sending, since a successful rename overwrites the player's name and the
        // request has to carry the old one as its second argument.
        const std::string old = user().name;
        // The name goes straight to the command instead of through the input field and confirm(),
        // so the refusals checked here come from the server's reply.
        ASSERT_TRUE(send(C::CmdChangeUserName, C::CmdChangeUserName_ok, Value::array({Value(c.name)})));
        closePopups();
        const Value sent = lastCallOf(6007)["paras"];
        EXPECT_EQ(platform::data::Json::stringify(sent), "[\"" + std::string(c.name) + "\",\"" + old + "\"]");
        if (*c.warning) {
            EXPECT_EQ(user().cash(), cash) << c.name;
            EXPECT_EQ(user().name, old) << c.name;
            EXPECT_TRUE(w->isShown()) << c.name;
            EXPECT_TRUE(w->warningTXT->visible()) << c.name;
            EXPECT_EQ(w->warningTXT->text(), c.warning) << c.name;
        } else {
            // The price is 100 diamonds, taken once the server has agreed: the two refusals leave
            // the 500 untouched and this case ends at 400.
            EXPECT_EQ(user().cash(), cash - 100);
            EXPECT_EQ(user().name, "新名字");
            EXPECT_EQ(user().upDateNameTs, user().getNowServerTime());
            EXPECT_FALSE(w->isShown());
            EXPECT_TRUE(UIPanelGameSetting::getInstance()->isShown());
        }
        // After the last case this second is what makes the wait visible: 2591999 seconds are left
        // and are rounded up to 30 days, whereas at the very moment of the rename the window would
        // still show its ordinary line.
        advance(1000);
    }
    // A second after the rename OK is refused before anything is tested or sent.
    const std::size_t n = server->calls().size();
    me::ApplicationFacade::getInstance().sendNotification(C::CmdChangeUserName, Value(),
                                                          C::CmdChangeUserName_show);
    EXPECT_EQ(w->timeNeedTXT->text(), "修改名称还需要：30天");
    w->userNameInput->setText("又一个");
    w->confirm();
    EXPECT_TRUE(warning().isShown());
    closePopups();
    EXPECT_EQ(server->calls().size(), n);
}

TEST_F(SettingsLinkTest, TheTypedNameIsTestedAgainstTheArrivedList) {
    // No earlier rename and enough diamonds, so neither the waiting time nor the price can stop
    // confirm() before it reaches the test of the name.
    user().upDateNameTs = 0;
    user().setCash(500);
    using C = K::ConstCmdChangeUserName;
    me::ApplicationFacade::getInstance().sendNotification(C::CmdChangeUserName, Value(),
                                                          C::CmdChangeUserName_show);
    auto w = UIPanelChangeUserName::getInstance();
    w->words().setText("");
    // In the first row the blank inside the name wins over the listed word it also contains. In
    // the second, "cabd" matches although the list has " ab" with a leading space, so entries are
    // compared without it and anywhere in the name. The empty name has its own warning.
    struct Case {
        const char* list;
        const char* name;
        const char* warning;
    } cases[] = {
        {" ab,坏", "x ab", UIPanelChangeUserName::kBlank},
        {" ab,坏", "cabd", UIPanelChangeUserName::kSensitive},
        {" ab,坏", "", UIPanelChangeUserName::kEmpty},
    };
    for (const auto& c : cases) {
        w->words().setText(c.list);
        w->userNameInput->setText(c.name);
        w->confirm();
        EXPECT_EQ(w->warningTXT->text(), c.warning) << c.name;
        EXPECT_TRUE(w->warningTXT->visible()) << c.name;
    }
}

TEST_F(SettingsLinkTest, WithoutAWordListTheNameGoesToTheServerWhichRefusesItsOwnWords) {
    user().upDateNameTs = 0;
    user().setCash(500);
    using C = K::ConstCmdChangeUserName;
    // The refusal comes first here as well, so the balance can be checked against plain numbers:
    // 500 after it, 400 after the rename.
    auto w = UIPanelChangeUserName::getInstance();
    struct Case {
        const char* name;
        const char* warning;  // "" when renamed
    } cases[] = {
        {"坏蛋大王", UIPanelChangeUserName::kSensitive},
        {"新名字", ""},
    };
    for (const auto& c : cases) {
        me::ApplicationFacade::getInstance().sendNotification(C::CmdChangeUserName, Value(),
                                                              C::CmdChangeUserName_show);
        ASSERT_TRUE(w->isShown());
        // The word file is not on the server: its load fails and the list stays empty (the list an
        // earlier case gave the panel goes first).
        w->words().clear();
        // Time for the load started by opening the window to fail. The check below makes sure the
        // list really is empty, otherwise the name could be refused by the panel and no request
        // would follow.
        advance(2000);
        ASSERT_TRUE(w->words().entries().empty());
        w->userNameInput->setText(c.name);
        // The button is clicked directly, without the send helper, so the count has to be taken
        // here before the click.
        const std::size_t n = server->calls().size();
        click(w->okBtn);
        ASSERT_TRUE(settle(n + 1)) << c.name;
        closePopups();
        EXPECT_EQ(lastCallOf(6007)["paras"][0].toString(), c.name);
        if (*c.warning) {
            EXPECT_EQ(w->warningTXT->text(), c.warning);
            EXPECT_EQ(user().cash(), 500);
        } else {
            EXPECT_EQ(user().name, c.name);
            EXPECT_EQ(user().cash(), 400);
        }
        advance(1000);
    }
}

TEST_F(SettingsLinkTest, APhoneBindingCreditsTheRiseOnceAndAnUnbindingKeepsTheReward) {
    using C = K::ConstCmdBindPhone;
    // The starting balance fixes the expected reward: the reply brings the balance to 150, and the
    // rise of 50 is what the toast names.
    user().setCash(100);
    user().IsBindMobile = false;
    user().hasBindMoblieReward = false;
    auto w = UIBindUserPhone::getInstance();
    me::ApplicationFacade::getInstance().sendNotification(C::BindPhoneCommand, Value(),
                                                          C::BindPhoneCommand_show);
    ASSERT_TRUE(w->isShown());
    EXPECT_TRUE(w->kaishibangdingBtn->visible());
    EXPECT_FALSE(w->yilingquFlag->visible());

    // A sent code leaves the send button as it was: a second tap asks again at once.
    const auto sendLabel = w->sendCodeTXT->text();
    for (int i = 1; i <= 2; ++i) {
        // Entered anew in both rounds, so the second request does not depend on what the first one
        // left in the field.
        w->inputTXT_PhoneID->setText("13800000000");
        const std::size_t n = server->calls().size();
        click(w->fasongyanzhengmaBtn);
        ASSERT_TRUE(settle(n + 1)) << i;
        EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6012)["paras"]), R"(["13800000000"])");
        advance(1000);
        EXPECT_FALSE(w->fasongyanzhengmaBtn->disabled());
        EXPECT_EQ(w->sendCodeTXT->text(), sendLabel);
        EXPECT_FALSE(toast().isShown());
    }

    // The balance is set in place: the faces are told, no user change is broadcast.
    std::vector<std::string> heard;
    auto& f = me::ApplicationFacade::getInstance();
    f.registerMediator(std::make_shared<Heard>(
        std::vector<std::string>{"AppInitCommand_user_change", "UserHeadInfoCommand"}, &heard));
    ASSERT_TRUE(send(C::BindPhoneCommand, C::BindPhoneCommand_bindPhone,
                     Value::array({Value("13800000000"), Value("1234")})));
    // Removed before the list is checked, so it covers the first binding alone and not the
    // unbinding and later bindings of this test.
    f.removeMediator("SettingsHeard");
    EXPECT_EQ(heard, std::vector<std::string>{"UserHeadInfoCommand/UserHeadInfoCommand_player_back"});
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6013)["paras"]), R"(["13800000000","1234"])");
    EXPECT_EQ(user().cash(), 150);
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), "绑定成功！成功领取首次绑定奖励 50钻石");
    closePopups();
    EXPECT_TRUE(w->jiechubangdingBtn->visible());
    EXPECT_FALSE(w->kaishibangdingBtn->visible());
    // Once bound, the field shows a mask instead of the number that was typed.
    EXPECT_EQ(w->inputTXT_PhoneID->text(), "******");
    EXPECT_TRUE(w->yilingquFlag->visible());

    ASSERT_TRUE(send(C::BindPhoneCommand, C::BindPhoneCommand_removeBind));
    EXPECT_FALSE(user().IsBindMobile);
    // The reward flag outlives the binding. Binding again then finds the balance already at 150,
    // the rise is 0 and the toast is the plain one.
    EXPECT_TRUE(user().hasBindMoblieReward);
    EXPECT_TRUE(w->kaishibangdingBtn->visible());
    closePopups();
    // Again, with the balance unchanged: no reward.
    ASSERT_TRUE(send(C::BindPhoneCommand, C::BindPhoneCommand_bindPhone,
                     Value::array({Value("13800000000"), Value("1234")})));
    ASSERT_TRUE(toast().isShown());
    EXPECT_EQ(toast().text(), "绑定成功！");
    closePopups();

    // A refused binding changes nothing.
    user().IsBindMobile = false;
    // Queued before the request it is meant for. The flag was cleared just above because the
    // previous binding had set it, so a binding wrongly accepted here would show.
    server->pushFault(errFault(503));
    ASSERT_TRUE(send(C::BindPhoneCommand, C::BindPhoneCommand_bindPhone,
                     Value::array({Value("13800000000"), Value("1234")})));
    closePopups();
    EXPECT_FALSE(user().IsBindMobile);
    EXPECT_EQ(user().cash(), 150);

    click(w->btnClose);
    EXPECT_FALSE(w->isShown());
    // Closing the window also unregisters its mediator; one left behind would go on receiving
    // notifications for a hidden window.
    EXPECT_FALSE(f.hasMediator("MdiBuidPhone"));
}

TEST_F(SettingsLinkTest, TheDeletionAsksTwiceAndLogsOutOnlyAfterTheServer) {
    using me::view::panel::map::UIQuedingzhuxiaoAlert;
    using me::view::panel::map::UIZhuxiaozhanghaoAlert;
    std::vector<std::string> heard;
    auto& f = me::ApplicationFacade::getInstance();
    // Without its command the logout notification is merely recorded by the listener below and the
    // application does not actually log out in the middle of the test.
    f.removeCommand("AppInitCommand");
    f.registerMediator(std::make_shared<Heard>(std::vector<std::string>{"AppInitCommand"}, &heard));
    UIZhuxiaozhanghaoAlert::show(false);
    auto first = UIZhuxiaozhanghaoAlert::getInstance();
    auto second = UIQuedingzhuxiaoAlert::getInstance();
    click(first->okBtn);
    ASSERT_TRUE(second->isShown());
    // Cancelling the second question returns to the first, which stays open, so the deletion can
    // be asked for again from there.
    click(second->cancelBtn);
    EXPECT_FALSE(second->isShown());
    EXPECT_TRUE(first->isShown());

    // Refused: no logout, the first stays.
    server->pushFault(errFault(503));
    // Counted once for the whole test and raised by one per confirmed deletion. The two clicks on
    // the first window and the cancel must not have sent anything themselves.
    std::size_t n = server->calls().size();
    click(first->okBtn);
    click(second->okBtn);
    ASSERT_TRUE(settle(++n));
    closePopups();
    EXPECT_EQ(lastCallOf(6015)["cmd"].toInt(), 6015);
    EXPECT_TRUE(first->isShown());
    // Searched for instead of comparing the whole list, because the listener takes in all types of
    // this command and just the logout one matters here.
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "AppInitCommand/AppInitCommand_NATXLogOut") ==
                heard.end());
    advance(1000);

    click(first->okBtn);
    click(second->okBtn);
    ASSERT_TRUE(settle(++n));
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "AppInitCommand/AppInitCommand_NATXLogOut") !=
                heard.end());
    f.removeMediator("SettingsHeard");
    click(first->cancelBtn);
    EXPECT_FALSE(first->isShown());
}

TEST_F(SettingsLinkTest, AddedExperienceCountsOnlyWhenTheServerAccepted) {
    using G = K::ConstCmdGameSetting;
    shippedFixtures({"6126"});
    // Without a level table only a player at its first level, short of its cap, gains.
    user().level = 0;
    user().maxXp = 100000;
    // The starting experience is kept so both checks are relative to it: 250 more after the
    // accepted request, and still 250 more, not 500, after the refused one.
    const std::int32_t xp = user().xp;
    ASSERT_TRUE(send(G::GameSettingCommand, G::GameSettingCommand_addExp, Value::array({Value(250)})));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6126)["paras"]), "[250]");
    EXPECT_EQ(user().xp, xp + 250);
    advance(1000);
    // The refused reply takes the place of the accepted one in the test's own fixture directory,
    // so the same command is answered differently the second time while the shipped file stays
    // unchanged.
    std::filesystem::copy_file(
        std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6126@refused.json",
        root / "fixtures" / "6126.json", std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(send(G::GameSettingCommand, G::GameSettingCommand_addExp, Value::array({Value(250)})));
    closePopups();
    EXPECT_EQ(user().xp, xp + 250);
}

TEST_F(SettingsLinkTest, TheChosenHeadFrameStaysInTheWindowForTheRun) {
    using me::view::panel::map::UIGenggaiXiangkuang;
    // Tells whether a row carries the visible selection mark. A row without a cell, or a cell
    // without the mark, counts as not marked instead of failing on a null pointer.
    const auto marked = [](int row) {
        auto cell = UIGenggaiXiangkuang::getInstance()->unlockList->getCell(row);
        auto mark = cell ? cell->getChildByName("selectedImg") : nullptr;
        return mark && mark->visible();
    };
    int called = 0;
    UIGenggaiXiangkuang::show([&] { ++called; });
    auto w = UIGenggaiXiangkuang::getInstance();
    // A frame is run after opening and after choosing, before the rows are looked at, so the list
    // has had its turn to draw the cells.
    uitest::frame();
    // Rows count from 0 and the images from 1: row 1 is img_headframe2.png, and choosing row 2
    // gives img_headframe3.png below.
    EXPECT_EQ(w->chosen(), "img_headframe2.png");
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    w->choose(2);
    uitest::frame();
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
    const std::size_t n = server->calls().size();
    w->confirm();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(w->isShown());
    // Opened with an empty callback, so the confirm() that follows also checks that a missing
    // callback is tolerated.
    UIGenggaiXiangkuang::show({});
    uitest::frame();
    EXPECT_EQ(w->chosen(), "img_headframe3.png");
    EXPECT_TRUE(marked(2));
    w->confirm();
    // The choice lives in the window alone: neither of the two confirmations may have sent a
    // request.
    EXPECT_EQ(server->calls().size(), n);
    // The window keeps its choice for the process: the next run of this case starts from the first.
    w->choose(1);
}

TEST_F(SettingsLinkTest, TheHelpOpensOnItsFirstPageAndSwitchesByTab) {
    using me::view::panel::message::UIGameHelp;
    auto& f = me::ApplicationFacade::getInstance();
    // Registered here and removed at the end of this test, as TearDown does not know this command.
    f.registerCommand<me::controller::command::message::CmdGameHelp>("GameHelpCommand");
    auto help = UIGameHelp::getInstance();
    f.sendNotification("GameHelpCommand", Value(), "GameHelpCommand_show");
    ASSERT_TRUE(help->isShown());
    EXPECT_EQ(help->page(), 1);
    EXPECT_TRUE(help->panel1->visible());
    // Tab 3 is visited twice with tab 5 between, so the checks after the loop show that a page is
    // hidden when left and shown again on return, not just opened the first time.
    for (const auto& [tab, page] : {std::pair{help->helptab3, 3}, {help->helptab5, 5}, {help->helptab3, 3}}) {
        // The click goes to the tab's normal-state child, the part that is visible while the tab
        // is not selected; selecting swaps it for the select-state child.
        click(tab->getChildByName("normalState"));
        EXPECT_EQ(help->page(), page);
    }
    EXPECT_TRUE(help->panel3->visible());
    EXPECT_FALSE(help->panel5->visible());
    EXPECT_FALSE(help->helptab3->getChildByName("normalState")->visible());
    EXPECT_TRUE(help->helptab3->getChildByName("selectState")->visible());
    click(help->closeBtn);
    EXPECT_FALSE(help->isShown());
    // The window is a singleton and was closed on page 3, so opening it again has to reset both
    // the page number and the panels.
    f.sendNotification("GameHelpCommand", Value(), "GameHelpCommand_show");
    EXPECT_EQ(help->page(), 1);
    EXPECT_TRUE(help->panel1->visible());
    EXPECT_FALSE(help->panel3->visible());
    click(help->closeBtn);
    f.removeCommand("GameHelpCommand");
}

}  // namespace
}  // namespace linktest
