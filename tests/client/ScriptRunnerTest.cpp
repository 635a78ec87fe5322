#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "App.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
#include "platform/render/TestHarness.h"
#include "support/TempFolder.h"

using client::Script;
using client::ScriptRunner;
using namespace platform;

namespace {

struct Scene {
    render::TestHarness harness{200, 100};
    std::shared_ptr<display::Sprite> button = std::make_shared<display::Sprite>();
    std::ostringstream out;
    ScriptRunner runner{harness, out};
    int clicks = 0;
    std::string typed;
    std::vector<std::uint32_t> keys;

    Scene() {
        runner.setLog([] { return &App::log().lines(); });
        button->setName("okBtn");
        button->graphics().beginFill(0x00ff00);
        button->graphics().drawRect(0, 0, 40, 20);
        button->setX(120);
        button->setY(60);
        harness.stage().addChild(button);
        button->addEventListener(events::MouseEvent::CLICK, [this](events::Event&) { ++clicks; });
        button->addEventListener(events::TextEvent::TEXT_INPUT, [this](events::Event& e) {
            typed += static_cast<events::TextEvent&>(e).text;
        });
        button->addEventListener(events::KeyboardEvent::KEY_DOWN, [this](events::Event& e) {
            keys.push_back(static_cast<events::KeyboardEvent&>(e).keyCode);
        });
        harness.stage().setFocus(button.get());
    }
    int play(const std::string& source) { return runner.run(Script::parse(source)); }
};

}  // namespace

TEST(ScriptRunner, TapsANamedNodeAtItsCentreAndDeliversTextAndKeys) {
    Scene s;
    EXPECT_EQ(s.play("tap okBtn\ntap 5 5\n"), 0) << s.out.str();
    s.harness.stage().setFocus(s.button.get());
    EXPECT_EQ(s.play("type 名字\nkey backspace\n"), 0) << s.out.str();
    EXPECT_EQ(s.clicks, 1);  // the point tap misses the button
    EXPECT_EQ(s.typed, "名字");
    EXPECT_EQ(s.keys, std::vector<std::uint32_t>{8});
}

TEST(ScriptRunner, AHiddenOrMissingNodeFailsTheStepWithItsLine) {
    Scene s;
    s.button->setVisible(false);
    EXPECT_EQ(s.play("wait 2\ntap okBtn\nquit\n"), 1);
    EXPECT_NE(s.out.str().find("line 2: no shown node \"okBtn\""), std::string::npos) << s.out.str();
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.play("wait node nowhere 1\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: nowhere did not come within 1 s"), std::string::npos);
}

TEST(ScriptRunner, WaitsForANotificationSentBeforeOrDuringTheWaitOncePerSending) {
    Scene s;
    mvc::Facade hub;
    int frames = 0;
    // Sent from the second frame on the game's frame loop, as the game would.
    s.harness.stage().addEventListener("enterFrame", [&](events::Event&) {
        if (++frames == 2) hub.sendNotification("LoginShown");
    });
    EXPECT_EQ(s.play("wait note LoginShown 5\n"), 0) << s.out.str();
    // The one sending was used up by the first wait.
    EXPECT_EQ(s.play("wait note LoginShown 1\n"), 1);
    EXPECT_NE(s.out.str().find("LoginShown did not come within 1 s"), std::string::npos);
}

TEST(ScriptRunner, SentNotificationsReachTheHubWithTheirType) {
    Scene s;
    EXPECT_EQ(s.play("send Ping\n"), 1);  // no hub yet
    EXPECT_NE(s.out.str().find("line 1: the game's notification hub does not exist yet"), std::string::npos);
    mvc::Facade hub;
    std::string type;
    hub.registerCommand("Ping", [&type] {
        struct Record : mvc::Command {
            std::string* out;
            explicit Record(std::string* o) : out(o) {}
            void execute(const mvc::Notification& n) override { *out = n.getType(); }
        };
        return std::make_shared<Record>(&type);
    });
    EXPECT_EQ(s.play("send Ping Ping_show\nwait note Ping 1\n"), 0) << s.out.str();
    EXPECT_EQ(type, "Ping_show");
}

TEST(ScriptRunner, LogWaitsMatchEachLineOnceInOrder) {
    Scene s;
    App::log().info("test", "first mark");
    App::log().info("test", "second mark");
    EXPECT_EQ(s.play("wait log second mark\n"), 0) << s.out.str();
    // The first line lies before the last match: it is not found again (the run stops after 20 frames).
    int frames = 0;
    s.runner.setStopped([&] { return ++frames > 20; });
    EXPECT_EQ(s.play("wait log first mark\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: the client stopped while waiting for first mark"), std::string::npos);
}

TEST(ScriptRunner, QuitEndsTheRunAndScreenshotsAreWrittenBelowTheFolder) {
    TempFolder dir;
    Scene s;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const int rc = s.play("screenshot shots/a.png\nquit\ntap okBtn\n");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(rc, 0) << s.out.str();
    EXPECT_TRUE(std::filesystem::file_size(dir.path() / "shots/a.png") > 0);
    EXPECT_EQ(s.clicks, 0);
}

TEST(ScriptRunner, AStoppedClientFailsTheWait) {
    Scene s;
    s.runner.setStopped([] { return true; });
    EXPECT_EQ(s.play("wait 5\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: the client stopped"), std::string::npos);
}

// The game ending itself (its exit through the channel SDK, a restart) ends the run there with
// the game's code, whether it quits in a step's input or while a step waits.
TEST(ScriptRunner, AGameThatQuitsEndsTheRunWithItsCodeAndPlaysNoMoreSteps) {
    struct Case {
        const char* script;
        bool quitOnClick;
        int code;
        const char* line;
    } cases[] = {
        {"tap okBtn\ntap okBtn\n", true, 3, "line 1: the game quit (test's end), exit code 3"},
        {"wait 2\nwait node nowhere 5\ntap okBtn\n", false, 0,
         "line 2: the game quit (test's end), exit code 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Scene s;
        auto& app = s.harness.app();
        if (c.quitOnClick)
            s.button->addEventListener(events::MouseEvent::CLICK,
                                       [&](events::Event&) { app.quit(c.code, "test's end"); });
        else
            s.harness.stage().addEventListener("enterFrame", [&](events::Event&) {
                if (app.frameCount() > 5) app.quit(c.code, "test's end");
            });
        EXPECT_EQ(s.play(c.script), c.code);
        EXPECT_EQ(s.clicks, c.quitOnClick ? 1 : 0);
        EXPECT_NE(s.out.str().find(c.line), std::string::npos) << s.out.str();
        EXPECT_EQ(s.out.str().find("did not come"), std::string::npos) << "a quit is no failed wait";
    }
}
