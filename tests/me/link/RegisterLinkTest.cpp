// Registration of a new player end to end against the development server's shipped fixture:
// the name the server takes, the name it says is taken, its sensitive-word refusal.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/PlayerName.h"
#include "me/controller/command/login/CmdGameRegisterNewUser.h"
#include "me/view/panel/login/UIGameRegisterNewUser.h"
#include "platform/events/MouseEvent.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/mvc/Command.h"
#include "support/NotificationRecorder.h"

namespace {

using linktest::LinkHarness;
using me::model::proxy::UserProxy;
using me::view::panel::login::UIGameRegisterNewUser;
using platform::data::Value;

class RegisterLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures/6006.json",
                                   root / "fixtures/6006.json",
                                   std::filesystem::copy_options::overwrite_existing);
        fw::data::GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root / "store"));
        UserProxy::getInstance().links() = {};
        me::ApplicationFacade::getInstance().registerCommand(
            "RegisterNewUserCommand",
            platform::mvc::Command::factory<me::controller::command::login::CmdGameRegisterNewUser>());
        me::ApplicationFacade::getInstance().sendNotification("RegisterNewUserCommand", {},
                                                              "RegisterNewUserCommand_show");
        screen = UIGameRegisterNewUser::getInstance();
        screen->warnningWords().setText("客服");
    }
    void TearDown() override {
        screen->hide();
        me::ApplicationFacade::getInstance().removeMediator("MdiRegisterNewUser");
        me::ApplicationFacade::getInstance().removeCommand("RegisterNewUserCommand");
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    std::string shownWarning() const {
        return screen->warningTXT->visible() ? screen->warningTXT->text() : std::string();
    }
    void registerAs(const std::string& name) {
        screen->inputTXT->setText(name);
        screen->registerBtn->dispatchEvent(
            platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    }
    std::shared_ptr<UIGameRegisterNewUser> screen;
    testsupport::NotificationRecorder recorder{{"GameLoginCommand", "RegisterNewUserCommand_okName",
                                                "RegisterNewUserCommand_errorName",
                                                "RegisterNewUserCommand_sensitiveName"}};
};

TEST_F(RegisterLinkTest, TheServersAnswersReachTheScreen) {
    const struct {
        const char* name;
        std::size_t calls;    // server calls once it has answered
        const char* warning;  // shown on the screen afterwards
        const char* note;     // notification the screen got, if any
        bool prompt;          // the central handling showed a prompt of its own
    } cases[] = {
        {"客服小明", 0, UIGameRegisterNewUser::kBanned, nullptr, false},  // our own list: nothing sent
        {"已有主人", 1, UIGameRegisterNewUser::kTaken, "RegisterNewUserCommand_errorName", false},
        {"", 1, UIGameRegisterNewUser::kTaken, "RegisterNewUserCommand_errorName", false},  // sent as it is
        {"服务器禁词", 1, UIGameRegisterNewUser::kBanned, "RegisterNewUserCommand_sensitiveName", false},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.seen.clear();
        registerAs(c.name);
        sent += c.calls;
        ASSERT_TRUE(settle(sent));
        ASSERT_EQ(server->calls().size(), sent);
        if (c.calls) {
            EXPECT_EQ(server->calls().back()["paras"][0].toString(), c.name);
        }
        EXPECT_EQ(shownWarning(), c.warning);
        ASSERT_EQ(recorder.seen.size(), c.note ? 1u : 0u);
        if (c.note) {
            EXPECT_EQ(recorder.seen[0].name, c.note);
        }
        EXPECT_EQ(warning().isShown(), c.prompt);
        EXPECT_TRUE(screen->isShown());
    }
}

TEST_F(RegisterLinkTest, RegistrationSendsNamesOfInvisibleCharactersAndDirectionControlsNeverLeave) {
    // Every name is taken here, so the screen stays for the next one. Registration tests only the
    // blank and the banned words; the rename refuses a name that shows nothing.
    fixture("6006", R"({"err": 0, "result": false})");
    fixture("6007", R"({"err": 0, "result": {}})");
    using fw::utils::PlayerName;
    const struct {
        const char* what;
        const char* name;
        const char* registered;  // what registration sends; none when refused
        const char* warning;     // shown on the screen afterwards
        const char* renamed;     // what a rename sends; none when refused with the empty-name prompt
    } cases[] = {
        {"zero-width only", "\u200B\u200B\u2060", "\u200B\u200B\u2060", UIGameRegisterNewUser::kTaken,
         nullptr},
        {"overrides only", "\u202E\u202D\u2066\u2069", "", UIGameRegisterNewUser::kTaken, nullptr},
        {"other format and control", "\uFEFF\u00AD\x07\u3164", "\uFEFF\u00AD\x07\u3164",
         UIGameRegisterNewUser::kTaken, nullptr},
        {"mixed", "ABC\u202EE", "ABCE", UIGameRegisterNewUser::kTaken, "ABCE"},
        {"mixed, zero-width kept", "岛\u200B主\u2067小白\u2069", "岛\u200B主小白",
         UIGameRegisterNewUser::kTaken, "岛\u200B主小白"},
        {"ordinary Chinese", "岛主小白", "岛主小白", UIGameRegisterNewUser::kTaken, "岛主小白"},
        {"a blank", "岛主 小白", nullptr, UIGameRegisterNewUser::kBlank, "岛主 小白"},
        {"wide spaces only", "\u3000\u00A0\u2003", "\u3000\u00A0\u2003", UIGameRegisterNewUser::kTaken,
         nullptr},
        // The banned-word list is applied to what would be sent.
        {"a banned word split by an override", "客\u202E服", nullptr, UIGameRegisterNewUser::kBanned, "客服"},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registerAs(c.name);
        if (c.registered) ++sent;
        ASSERT_TRUE(settle(sent));
        ASSERT_EQ(server->calls().size(), sent);
        if (c.registered) {
            EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6006);
            EXPECT_EQ(server->calls().back()["paras"][0].toString(), c.registered);
        }
        EXPECT_EQ(shownWarning(), c.warning);

        UserProxy::getInstance().ChangeUserName(c.name, "老名字", {});
        if (c.renamed) ++sent;
        ASSERT_TRUE(settle(sent));
        ASSERT_EQ(server->calls().size(), sent);
        if (c.renamed) {
            EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6007);
            EXPECT_EQ(server->calls().back()["paras"][0].toString(), c.renamed);
        } else {
            EXPECT_TRUE(warning().isShown());
            EXPECT_EQ(warning().text(), PlayerName::kEmptyPrompt);
        }
        closePopups();
        advance(1000);
    }
}

TEST_F(RegisterLinkTest, ANameTheServerTakesEntersTheGameWithItsLoginData) {
    const std::string gender = screen->gender() == 0 ? "男" : "女";  // forgotten once the screen closes
    registerAs("岛主小白");
    ASSERT_TRUE(settle(2));  // the registration, then the configuration
    const auto& calls = server->calls();
    EXPECT_EQ(calls.at(0)["cmd"].toInt(), 6006);
    EXPECT_EQ(calls.at(0)["paras"][1].toString(), gender);
    EXPECT_EQ(calls.at(0)["paras"][2].toString(), "img_head1.png");
    EXPECT_EQ(calls.at(1)["cmd"].toInt(), 6002);
    EXPECT_EQ(user().name, "岛主小白");  // the login data, with the name the server took
    ASSERT_FALSE(recorder.seen.empty());
    EXPECT_EQ(recorder.seen[0].name, "RegisterNewUserCommand_okName");
    EXPECT_FALSE(screen->isShown());  // closed on the way into the game
}

}  // namespace
